/*
 * Turns finger events, which may come many to a frame, into one sweep of a hidden, non-dynamic
 * body per frame. The touch handlers draw the streak and queue moves in path_; followFinger then
 * takes one leg from that queue and sweeps the body along it. The body is parked once the queue is
 * empty and the finger is up.
 */
#include "box_cutter/blade.h"

#include "app/layout.h"
#include "box_cutter/kind.h"
#include "box_cutter/rules.h"
#include "engine/sprite.h"

namespace box_cutter {

using namespace engine;

Blade::Blade(Node& screen)
    : bladeStreak_(screen.add<MotionStreak>(MotionStreak::Style{.fadeTime = 0.3,
                                                                .minSegment = 2,
                                                                .width = 25,
                                                                .color = {255, 255, 0},
                                                                .picture = "flash.png"})),
      bladeSprite_(screen.addPicture("PC_Dummy.png", parkingPoint, app::plain * 0.1)) {
  bladeStreak_->setZOrder(2);
  bladeSprite_->hide();
  Body& body = bladeSprite_->setBody(Body::circle(radius));
  body.dynamic = false;
  body.affectedByGravity = false;
  body.allowsRotation = false;
  setKind(body, Kind::blade);
  everyFrame(&Blade::followFinger);
}

void Blade::fingerDown(Vec2 point) {
  bladeStreak_->reset();
  bladeStreak_->extendTo(point);
  // A touch alone queues no leg, so the blade stays put until the finger moves.
  path_.startAt(point);
}

void Blade::fingerMoved(Vec2 point) {
  bladeStreak_->extendTo(point);
  path_.extendTo(point);
  following_ = true;
}

void Blade::fingerUp(Vec2 point) {
  bladeStreak_->extendTo(point);
  fingerGone();
}

void Blade::sheathe() {
  loseTrack();
  bladeSprite_->park();
}

void Blade::followFinger() {
  // Waiting legs come first, even after the finger is up, so a quick stroke is swept to its end.
  if (const auto leg = path_.takeLeg()) {
    bladeSprite_->setPosition(leg->to);
    bladeSprite_->body()->sweepFrom(leg->from);
  } else if (!following_) {
    bladeSprite_->park();
  }
}

}  // namespace box_cutter
