/*
 * Throws bombs, clocks and 2X items, and plays out what happens when they are cut. A cut item is
 * frozen and kept in a slot, and its effect starts through after(0), outside the contact callback
 * that reported the cut. A bomb costs a life, while the other two start a timed period with a ring
 * that runs down. Both kinds of period share one bar, one flag and one seconds counter, so one
 * runs at a time.
 */
#include "box_cutter/power_ups.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "app/layout.h"
#include "box_cutter/blade.h"
#include "box_cutter/kind.h"
#include "box_cutter/rules.h"
#include "engine/actions.h"
#include "engine/context.h"
#include "engine/progress_timer.h"

namespace box_cutter {

using namespace app;
using namespace engine;

namespace {

constexpr auto bombPicture = "Pizza_Hit_Bomb.png";

std::vector<std::string> explosionFrames() {
  return numbered("Pizza_Hit_Bomb_{}.png", 1, 9);
}

std::vector<std::string> fizzFrames() {
  return numbered("PC_Bomb_Reach_{}.png", 1, 3);
}

/// It waits behind the table, out of the blade's reach, until it is tossed.
Sprite& addItem(Node& screen, const std::string& picture, double scale, Kind kind, double radius) {
  const double x = randomInt(0, 768);
  Sprite& item = *screen.addPicture(picture, {x, 0}, plain * scale, 2);
  setKind(item.setBody(Body::circle(radius)), kind);
  item.hide();
  return item;
}

/// A ring behind the item whose edge lies where the blade begins to cut it, which is further out
/// than the item is drawn. It spins, and is gone with the item.
Sprite& addReach(Sprite& item, const std::string& ring, double radius, Seconds turnTime) {
  Sprite& reach = *item.addPicture(ring, item.center(), {1, 1}, -1);
  const double edge = radius + Blade::radius;
  // The ring is a child of the item, so the item's scale is divided out. With radius 50, blade
  // radius 10, a ring 200 wide and item scale 0.5, this gives 60 / 100 / 0.5 = 1.2, and the ring
  // is drawn with radius 100 * 1.2 * 0.5 = 60.
  reach.setScale(Vec2{1, 1} * (edge / (reach.size().x / 2) / item.scale().x));
  reach.run(repeatForever(rotateBy(turnTime, 360)));
  return reach;
}

void toss(Node& item, Seconds wait, int leftmost, double top) {
  const double x = randomInt(leftmost, 550);
  // The waiting actions also keep Pieces::removeFallen from taking the item before its jump. Once
  // the jump is over, it falls and can be cleared away like anything else.
  item.run(sequence(delay(wait), engine::show(), jumpTo(itemRiseTime, {x, top}, jumpHeight)));
}

/// Holds what was cut where it is, for its last step.
Node* caught(Node& item) {
  // Without this the jump would carry the item on. As a spent thing it also cannot be cut a second
  // time before its deferred step removes it.
  item.stopAllActions();
  item.body()->velocity = {};
  setKind(*item.body(), Kind::spent);
  return &item;
}

}  // namespace

PowerUps::PowerUps(Node& screen, Lives& lives, Warning& warning)
    : screen_(screen), lives_(lives), warning_(warning) {}

std::vector<std::string> PowerUps::pictureNames() {
  std::vector<std::string> names = explosionFrames();
  std::ranges::copy(fizzFrames(), std::back_inserter(names));
  names.insert(names.end(),
               {bombPicture, "PC_Prize_Reach.png", "PC_Timmer_Clock.png", "PC_2X_Img_1.png",
                "PC_2X_Img_2.png", "PC_2X_Slice_1_1.png", "PC_2X_Slice_1_2.png",
                "PC_2X_Slice_2_1.png", "PC_2X_Slice_2_2.png", "PC_Progress_BG.png",
                "PC_Progress.png", "PC_Clock_Sign.png", "PC_2X_Sign.png"});
  return names;
}

void PowerUps::maybeThrowOne() {
  const int draw = randomInt(1, powerUpDraws);
  // No extra of any kind, bombs included, is thrown during a period.
  if (periodRunning_) return;
  if (draw <= lastBombDraw) throwBomb();
  if (draw == clockDraw) throwClock();
  if (draw == twoXDraw) throwTwoX();
}

void PowerUps::throwBomb() {
  Sprite& bomb = addItem(screen_, bombPicture, 0.7, Kind::bomb, bombRadius);
  // The ring turns and changes frames at the same time, as two separate endless actions.
  addReach(bomb, fizzFrames().front(), bombRadius, 2.0)
      .run(repeatForever(animate(fizzFrames(), 0.08)));
  toss(bomb, randomReal(1, 2), 200, bombTop);
}

void PowerUps::throwClock() {
  Sprite& clock = addItem(screen_, "PC_Timmer_Clock.png", 0.6, Kind::clock, clockRadius);
  addReach(clock, "PC_Prize_Reach.png", clockRadius, 6.0);
  toss(clock, itemWait, 300, itemTop);
}

void PowerUps::throwTwoX() {
  const int twoXStyle = randomInt(1, 2);
  Sprite& item =
      addItem(screen_, fmt::format("PC_2X_Img_{}.png", twoXStyle), 0.7, Kind::twoX, twoXRadius);
  addReach(item, "PC_Prize_Reach.png", twoXRadius, 6.0);
  // The tag remembers the style, so that the slices made later match the picture that was cut.
  item.body()->tag = twoXStyle;
  toss(item, itemWait, 300, itemTop);
}

void PowerUps::cutBomb(Node& bomb) {
  bombSlot_ = caught(bomb);
  after(0, &PowerUps::explodeBomb);
}

void PowerUps::cutClock(Node& clock) {
  audio().playEffect("Put Sound (2).mp3");
  clockSlot_ = caught(clock);
  after(0, &PowerUps::startClockPeriod);
}

void PowerUps::cutTwoX(Node& item) {
  audio().playEffect("Put Sound (2).mp3");
  twoXSlot_ = caught(item);
  after(0, &PowerUps::startTwoXPeriod);
}

void PowerUps::explodeBomb() {
  // The slot is tested because the item may have been removed between the cut and this deferred
  // call.
  if (!bombSlot_) return;
  const Vec2 point = bombSlot_->position();
  bombSlot_->removeFromParent();
  host().vibrate(0.1);
  // A plain picture stands in for the bomb, whose body and ring are gone by now. The life is lost
  // when the explosion has played through, not at the cut.
  screen_.addPicture(bombPicture, point, plain * 0.7)
      ->run(sequence(animate(explosionFrames(), 0.1), call([this] { lives_.loseOne(); }),
                     removeSelf()));
  screen_.run(sequence(delay(0.2), call([] {
                         // Other effects are silenced first, so that the blast is heard alone.
                         audio().stopAllEffects();
                         audio().playEffect("bomb (6).mp3");
                       })));
}

void PowerUps::startClockPeriod() {
  if (!clockSlot_) return;
  clockSlot_->removeFromParent();
  startPeriod("PC_Clock_Sign.png").run(progressFromTo(secondsLeft_, 100, 0));
  // This must follow startPeriod, which cancels any earlier countdown. The ring only shows the
  // time here; countDownClock ends the period.
  every(1.0, &PowerUps::countDownClock);
}

void PowerUps::countDownClock() {
  // A flash takes 0.5 s each way, as long as one tick, so the last seconds flash without a gap.
  if (--secondsLeft_ <= warningSeconds) warning_.flash(1, 0.5);
  if (secondsLeft_ <= 0) endPeriod();
}

void PowerUps::startTwoXPeriod() {
  if (!twoXSlot_) return;
  // Both slices take their place and style from the item, so it is removed after the loop. They
  // are spent from the start, so the blade passes through them.
  for (const int side : {1, 2}) {
    const std::string picture = fmt::format("PC_2X_Slice_{}_{}.png", twoXSlot_->body()->tag, side);
    Sprite* slice = screen_.addPicture(picture, twoXSlot_->position(), plain * 0.7);
    Body& body = slice->setBody(Body::circle(40));
    setKind(body, Kind::spent);
    body.angularVelocity = 3;
  }
  twoXSlot_->removeFromParent();

  Node& periodBar = startPeriod("PC_2X_Sign.png");
  // Unlike the clock, this period has no countdown by the second: it ends when the ring's own
  // action does.
  periodBar.run(sequence(progressFromTo(secondsLeft_, 100, 0), call([this] { endPeriod(); })));
  // Set last, because startPeriod calls endPeriod, which clears it.
  twoXActive_ = true;
}

Node& PowerUps::startPeriod(const std::string& sign) {
  // A new period replaces a running one and starts from the full time; what was left is not added.
  endPeriod();
  periodRunning_ = true;
  secondsLeft_ = periodSeconds;
  Sprite& back = *screen_.addPicture("PC_Progress_BG.png", {66, 865});
  periodBarBack_ = &back;
  Node* periodBar =
      ProgressTimer::addTo(back, "PC_Progress.png", ProgressTimer::Shape::radial, 100);
  back.addPicture(sign, back.center());
  return *periodBar;
}

void PowerUps::endPeriod() {
  periodRunning_ = false;
  twoXActive_ = false;
  cancel(&PowerUps::countDownClock);
  // startPeriod also calls this when no period is running, so there may be no bar to remove.
  if (periodBarBack_) periodBarBack_->removeFromParent();
}

}  // namespace box_cutter
