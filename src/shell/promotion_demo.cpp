/*
 * Runs a scripted loop without any input: step_ says which number is due, and stepArrow turns the
 * arrow each frame until it reaches that number's angle, then cancels itself and picks the next
 * move. Timers bridge the pauses and restart the arrow through turnArrow. The steps go 7, 5, 2,
 * then 6 and 3 on the second background, then unlockingStep, until startOver puts back the first
 * state.
 */
#include "shell/promotion_demo.h"

#include <map>

#include "app/layout.h"
#include "engine/actions.h"
#include "engine/context.h"

namespace shell {

using namespace app;
using namespace engine;

namespace {

constexpr int firstStep = 7;
// Has no entry in stops, where at() would throw, so the arrow must stay still until startOver sets
// step_ again.
constexpr int unlockingStep = 100;
// stepArrow compares angles for equality, so each stop must be a multiple of this below 360: from
// 0, 252 is reached after 63 frames.
constexpr double degreesPerFrame = 4;

/// The angle at which the arrow stops, for each number that the dial asks for.
const std::map<int, double> stops{{7, 252}, {5, 180}, {2, 92}, {6, 212}, {3, 104}};

std::vector<std::string> lockFrames() {
  return numbered("MS_Lock_Anim_{}.png", 1, 14);
}

// Shifts all parts into the corner together: place {194, 111} becomes {627, 111}.
Sprite* addPart(Node& parent, const std::string& picture, Vec2 place) {
  return parent.addPicture(picture, Vec2{433, 0} + place, plain * 0.7);
}

Label* addDigit(Sprite* disc, int digit) {
  return disc->addLabel(std::to_string(digit), {.font = fonts::rounded, .size = 25, .bold = true},
                        disc->center());
}

}  // namespace

PromotionDemo::PromotionDemo() : step_(firstStep) {
  setScale({1, Scale_XY});
  run(moveTo(0.5, {0, -70}, Ease::backOut));

  background_ = addPart(*this, "MS_MGBG_1.png", {194, 111});
  lock_ = addPart(*this, "MS_Lock_Anim_1.png", {194, 111});
  lock_->setZOrder(2);
  lock_->hide();
  ring_ = addPart(*this, "MS_WhitePart.png", {196, 85});
  arrow_ = addPart(*this, "MS_Arrow.png", {196, 85});
  numberDisc_ = addPart(*this, "MS_NumberRound.png", {196, 190});
  numberLabel_ = addDigit(numberDisc_, step_);

  equation_ = add<Node>();
  equation_->hide();
  firstOperand_ = addDigit(addPart(*equation_, "MS_Round.png", {130, 190}), 6);
  addPart(*equation_, "MS_Plus.png", {165, 190});
  secondOperand_ = addDigit(addPart(*equation_, "MS_Round.png", {196, 190}), 3);
  addPart(*equation_, "MS_Equal.png", {230, 190});
  addDigit(addPart(*equation_, " MS_Square.png", {265, 190}), 9);

  // Fetched now and held, so that the pictures that later steps swap in are at hand.
  std::vector<std::string> later = lockFrames();
  later.insert(later.end(), {"MS_MGBG_1.png", "MS_Level2_BG.png", "MS_WhitePart.png",
                             "MS_RedPart.png", "MS_NumberRound.png", "MS_Right.png"});
  for (const std::string& name : later) laterPictures_.push_back(assets().picture(name));

  turnArrow();
}

bool PromotionDemo::isTouchedAt(Vec2 point) const {
  // The hub's point goes back through this layer's shift and scale, because the background's place
  // is in the layer's own space.
  return background_->contains(toParent().inverse()(point));
}

void PromotionDemo::stepArrow() {
  const double angle = arrow_->rotation() + degreesPerFrame;
  arrow_->setRotation(angle >= 360 ? 0 : angle);
  if (angle != stops.at(step_)) return;

  // Stops the turning before the step changes; turnArrow schedules it anew after the pause.
  cancel(&PromotionDemo::stepArrow);
  switch (step_) {
    case 7:
      return hitNumber(5);
    case 5:
      return hitNumber(2);
    case 2:
      return missNumber();
    case 6:
      firstOperand_->show();
      step_ = 3;
      return after(0.5, &PromotionDemo::turnArrow);
    default:
      secondOperand_->show();
      step_ = unlockingStep;
      return after(1.0, &PromotionDemo::openLock);
  }
}

void PromotionDemo::hitNumber(int next) {
  step_ = next;
  numberDisc_->setPicture("MS_Right.png");
  numberLabel_->hide();
  after(0.5, &PromotionDemo::showNextNumber);
  after(0.5, &PromotionDemo::turnArrow);
}

void PromotionDemo::showNextNumber() {
  numberDisc_->setPicture("MS_NumberRound.png");
  // Needed after a miss, which hides the disc itself and not just its label.
  numberDisc_->show();
  numberLabel_->setText(std::to_string(step_));
  numberLabel_->show();
}

void PromotionDemo::missNumber() {
  step_ = 6;
  numberDisc_->hide();
  ring_->setPicture("MS_RedPart.png");
  after(1.0, &PromotionDemo::startSecondLevel);
}

void PromotionDemo::startSecondLevel() {
  arrow_->setRotation(0);
  background_->setPicture("MS_Level2_BG.png");
  ring_->setPicture("MS_WhitePart.png");
  equation_->show();
  // From the second loop on, both are still shown from the last one; stepArrow reveals them one by
  // one.
  firstOperand_->hide();
  secondOperand_->hide();
  after(1.0, &PromotionDemo::turnArrow);
}

void PromotionDemo::openLock() {
  lock_->show();
  lock_->run(animate(lockFrames(), 0.1));
  after(3.0, &PromotionDemo::startOver);
}

void PromotionDemo::startOver() {
  lock_->setPicture("MS_Lock_Anim_1.png");
  lock_->hide();
  equation_->hide();
  arrow_->setRotation(0);
  background_->setPicture("MS_MGBG_1.png");
  step_ = firstStep;
  showNextNumber();
  after(1.0, &PromotionDemo::turnArrow);
}

}  // namespace shell
