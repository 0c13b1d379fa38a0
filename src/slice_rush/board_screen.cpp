/*
 * Runs the level as a loop: the picker chooses a topping, the conveyor brings it down, a physics
 * contact reports the landing, and the slots decide whether it fits, matches an order or fails.
 * Each landing schedules the next topping, so the supply keeps itself going once the countdown or
 * the tutorial has started it. globals.targetSlice counts the slices still owed; serving lowers
 * it, and a delayed check ends the level when it reaches zero. The slots hold the state of play
 * and the pizza shows it, so the two have to change together.
 */
#include "slice_rush/board_screen.h"

#include "app/globals.h"
#include "app/save_keys.h"
#include "engine/physics/physics_world.h"
#include "engine/plist.h"
#include "slice_rush/completion_screen.h"
#include "slice_rush/conveyor.h"
#include "slice_rush/countdown.h"
#include "slice_rush/failure_screen.h"
#include "slice_rush/level_list_screen.h"
#include "slice_rush/order_display.h"
#include "slice_rush/pizza.h"
#include "slice_rush/rules.h"
#include "slice_rush/tutorial.h"

namespace slice_rush {

using namespace app;
using namespace engine;

// --- Building and starting

Slice_Rush::Slice_Rush()
    : Screen(Gate::dispatcherOnly, tallLayout), chilliCount_(keys::SRLevelHint.read()) {
  // The combinations and the target come first, because the order display is built from both and
  // the picker draws from the combinations.
  loadCombinations();
  globals.targetSlice =
      totalTargetOf(Plist::load("SliceRush_LevelData.plist"), globals.SRSelectedLevel);

  addBackground("SR_BG.png");
  addPicture("SR_Shadow.png", windowCenter);
  addControls();
  orders_ = add<OrderDisplay>(combinations_, globals.targetSlice);
  conveyor_ = add<Conveyor>(shapes_);
  addLabel("Level : " + twoDigits(globals.SRSelectedLevel),
           {.font = fonts::rounded, .size = 35, .outline = ink}, {383, 1141});
  pizza_ = add<Pizza>(shapes_);
  add<PhysicsWorld>(Vec2{0, 0}, [this](Body& a, Body& b) { return onContactBegin(a, b); });
  for (int id = 1; id <= chilliId; ++id) preload({toppingPicture(id)});
  preload(Pizza::cuttingFrames());

  if (keys::SRInstruction.read()) {
    startCountdown();
  } else {
    // tutorial_ has to be set before sendNextTopping(), which looks at it to send a topping that
    // waits above the pizza instead of one that sinks.
    tutorial_ = add<Tutorial>([this] { finishTutorial(); });
    after(0.5, &Slice_Rush::showTutorial);
    sendNextTopping();
  }
}

void Slice_Rush::loadCombinations() {
  combinations_ = combinationsOf(globals.SRSelectedLevel);
}

void Slice_Rush::addControls() {
  leftTouchArea_ = addPicture("SR_RightLeftDummy.png", {127, 512});
  rightTouchArea_ = addPicture("SR_RightLeftDummy.png", {640, 512});
  dropTouchArea_ = addPicture("SR_RightLeftDummy.png", {384, 512}, {0.8 * sx, sy});
  // Hidden areas still answer contains(), so they serve as buttons without a picture.
  for (Sprite* area : {leftTouchArea_, rightTouchArea_, dropTouchArea_}) area->hide();

  chilliButton_ = addPicture("SR_HintBtn.png", {700, 1111});
  chilliLabel_ = chilliButton_->addLabel(
      twoDigits(chilliCount_), {.font = fonts::rounded, .size = 20, .bold = true}, {69, 20});
  chilliLabel_->setMaxWidth(30);
  backButton_ = addPicture("SR_LS_BackButton.png", {36, 1126}, plain, 3);
}

void Slice_Rush::showTutorial() {
  tutorial_->showPage();
}

// The flag makes later levels open with the countdown. None is needed here, as the first topping
// is already on its way or waiting.
void Slice_Rush::finishTutorial() {
  keys::SRInstruction.write(true);
  conveyor_->releaseTopping();
}

void Slice_Rush::startCountdown() {
  addCountdown(*this, [this] { sendNextTopping(); });
}

// --- The player

void Slice_Rush::onTouchesBegan(Vec2 touchPoint) {
  if (backButton_->contains(touchPoint)) {
    press(*backButton_, {plain, 0.1}, [this] { openLevelList(); });
    return;
  }
  // While the tutorial is up it gets every touch except those on the back button.
  if (tutorial_) return tutorial_->touchAt(touchPoint);

  // A busy pizza refuses turns and chillies, but a topping can still be dropped. Each turn is 60
  // degrees, a sixth of the circle.
  if (!pizza_->isBusy()) {
    if (chilliButton_->contains(touchPoint)) return spendChilli();
    if (leftTouchArea_->contains(touchPoint)) return pizza_->turn(-60);
    if (rightTouchArea_->contains(touchPoint)) return pizza_->turn(+60);
  }
  if (dropTouchArea_->contains(touchPoint)) conveyor_->dropTopping();
}

void Slice_Rush::onKeyReleased() {
  openLevelList();
  disableBackKey();
}

void Slice_Rush::openLevelList() {
  replaceScene(SliceRush_LevelScreen::createScene, noTransition);
}

void Slice_Rush::spendChilli() {
  // A chilli takes the place of a topping, so there has to be one.
  if (chilliCount_ == 0 || !conveyor_->hasTopping()) return;
  // A press that is not accepted costs nothing.
  if (!press(*chilliButton_, {.time = 0.1, .inputOff = false})) return;
  chilliLabel_->setText(twoDigits(--chilliCount_));
  keys::SRLevelHint.write(chilliCount_);
  // From here until the next topping is sent hasTopping() is false, so a second tap cannot spend
  // another chilli. The chilli's own landing brings the next topping.
  conveyor_->withdrawTopping();
  after(chilliDelay, &Slice_Rush::sendChilli);
}

// --- The supply

void Slice_Rush::sendNextTopping() {
  const int id = picker_.nextTopping(combinations_);
  if (tutorial_) return conveyor_->sendWaitingTopping(id);
  conveyor_->sendTopping(id);
}

void Slice_Rush::sendChilli() {
  conveyor_->sendChilli();
}

// --- Landings

bool Slice_Rush::onContactBegin(Body& a, Body& b) {
  // The two bodies can come in either order, so the slice is looked for first. Other pairs are
  // passed over, among them a withdrawn topping, whose kind is spentKind.
  const bool sliceIsFirst = a.masks.collision == sliceKind;
  const Body& slice = sliceIsFirst ? a : b;
  const Body& rider = sliceIsFirst ? b : a;
  const auto kind = rider.masks.collision;
  if (slice.masks.collision != sliceKind || (kind != toppingKind && kind != chilliKind)) {
    return true;
  }

  disableInput();
  after(0.3, &Screen::enableInput);
  if (kind == toppingKind) {
    // Slice bodies are tagged from 1 and the slots count from 0, so tag 1 is slice 0. A topping's
    // tag is its id.
    landTopping(slice.tag - 1, rider.tag);
  } else {
    landChilli(slice.tag - 1);
  }
  // Removed only after its tag has been read. This also empties the conveyor's reference, so
  // hasTopping() turns false.
  rider.node()->removeFromParent();
  after(nextToppingDelay, &Slice_Rush::sendNextTopping);
  return true;
}

void Slice_Rush::landTopping(int slice, int toppingId) {
  const auto [outcome, slot, pizzaFull] = slots_.land(slice, toppingId, combinations_);
  // Kept for failIfPizzaFull(), which runs later and has to judge the pizza as this landing found
  // it.
  pizzaFullAtLanding_ = pizzaFull;
  if (outcome == PizzaSlots::Landing::noRoom) {
    after(failureDelay, &Slice_Rush::openFailurePopup);
  } else {
    audio().playEffect("SR_PutSound.mp3");
    pizza_->showTopping(slice, slot, toppingId);
    if (outcome == PizzaSlots::Landing::matched) serve(slice);
  }
  after(fullPizzaCheckDelay, &Slice_Rush::failIfPizzaFull);
}

// Empties the slice without serving it, so the number of slices owed stays the same.
void Slice_Rush::landChilli(int slice) {
  slots_.clear(slice);
  pizza_->clearSlice(slice);
}

void Slice_Rush::serve(int slice) {
  orders_->showSlicesLeft(--globals.targetSlice);
  // Stored now, and not when the completion popup comes a second later, so that a player who
  // quits at once keeps the win.
  if (globals.targetSlice <= 0) unlockLevel(globals.SRSelectedLevel + 1);
  pizza_->serveSlice(slice);
  after(completionCheckDelay, &Slice_Rush::completeIfNoSlicesLeft);
  after(0.2, &Slice_Rush::playCutting);
}

void Slice_Rush::playCutting() {
  audio().playEffect("Level_Up_Snd.mp3");
  disableInput();
  after(0.8, &Screen::enableInput);
  Pizza::addCutSlice(*this);
}

// --- The end

void Slice_Rush::failIfPizzaFull() {
  // A match on the last free slot still fails, 0.6 s after its landing; if it won the level, the
  // completion follows a continue.
  if (pizzaFullAtLanding_) after(failureDelay, &Slice_Rush::openFailurePopup);
}

void Slice_Rush::openFailurePopup() {
  // Pushed and not replaced, so that the board is kept for a continue.
  pushScene(SliceRush_LevelFiled::createScene, noTransition);
}

void Slice_Rush::completeIfNoSlicesLeft() {
  // Each served slice schedules this check, and only one that finds nothing left to serve goes on.
  if (globals.targetSlice > 0) return;
  ++globals.SRSelectedLevel;
  replaceScene(SliceRush_LevelCompletion::createScene);
}

}  // namespace slice_rush
