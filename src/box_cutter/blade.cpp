#include "box_cutter/blade.h"

#include <algorithm>

#include "app/layout.h"
#include "box_cutter/kind.h"
#include "engine/sprite.h"

namespace box_cutter {

using namespace engine;

namespace {

constexpr double bladeRadius = 10;
/// From the middle of a cut pizza, past the crust of its pieces.
constexpr double pizzaReach = 165;
/// A finger that has come back this far is making another swipe.
constexpr double turnBack = 40;

}  // namespace

Blade::Blade(Node& screen)
    : bladeStreak_(screen.add<MotionStreak>(MotionStreak::Style{.fadeTime = 0.3,
                                                                .minSegment = 2,
                                                                .width = 25,
                                                                .color = {255, 255, 0},
                                                                .picture = "flash.png"})),
      bladeSprite_(screen.addPicture("PC_Dummy.png", parkingPoint, app::plain * 0.1)) {
  bladeStreak_->setZOrder(2);
  bladeSprite_->hide();
  fitBody();
  everyFrame(&Blade::followFinger);
}

void Blade::fitBody() {
  Body& body = bladeSprite_->setBody(Body::circle(bladeRadius));
  body.dynamic = false;
  body.affectedByGravity = false;
  body.allowsRotation = false;
  setKind(body, Kind::blade);
}

void Blade::fingerDown(Vec2 point) {
  bladeStreak_->reset();
  bladeStreak_->extendTo(point);
  path_.startAt(point);
  spareNothing();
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
  if (const auto leg = path_.takeLeg()) {
    endSparingAfter(*leg);
    legStart_ = leg->from;
    bladeSprite_->setPosition(leg->to);
    bladeSprite_->body()->sweepFrom(leg->from);
  } else if (!following_) {
    bladeSprite_->park();
  }
}

void Blade::spare(Node& piece) {
  spared_.emplace_back(&piece);
  swipeStart_ = legStart_;
  swipeLength_ = 0;
}

bool Blade::spares(const Node& piece) const {
  return std::ranges::any_of(spared_, [&](const auto& each) { return each.get() == &piece; });
}

void Blade::endSparingAfter(const Leg& leg) {
  std::erase_if(spared_, [&](const auto& piece) {
    return !piece || (leg.from - piece->position()).length() > pizzaReach;
  });
  const double length = (leg.to - swipeStart_).length();
  swipeLength_ = std::max(swipeLength_, length);
  if (swipeLength_ - length > turnBack) spareNothing();
}

void Blade::spareNothing() {
  if (spared_.empty()) return;
  spared_.clear();
  // A contact is reported once, so only a new body can cut a piece that the old one is inside.
  fitBody();
}

}  // namespace box_cutter
