/*
 * A chain of timers carries each throw: a poll waits until the flying slice overlaps the plate,
 * exchanges it for a child of the plate, and 0.1 s later the tally counts it and may end the round
 * as won. Physics contacts run beside that chain and can still turn the round into a lost one,
 * even after the winning count. Both sides work on the newest entry of slices_, and roundFailed_
 * tells the count about a crash. Round number, score and chosen design are kept in globals,
 * because the next round is a new scene built by the same constructor.
 */
#include "slice_hit/round_screen.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "engine/physics/physics_world.h"
#include "slice_hit/level_over_screen.h"
#include "slice_hit/pause_screen.h"
#include "slice_hit/rules.h"
#include "slice_hit/run.h"

namespace slice_hit {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 platePosition{383, 753};
constexpr Vec2 throwingPoint{383, 280};
constexpr Vec2 blastPosition{388, 592};
/// Of the plate, the hurdle and the slices.
constexpr Vec2 playScale = plain * 1.2;

// The collision masks, which tell the two kinds of body apart.
constexpr std::uint32_t hurdleKind = 1;
constexpr std::uint32_t sliceKind = 2;

constexpr int designCount = 9;

}  // namespace

// beginRound() runs in the initializer list, so LevelCounter already holds this round's number
// when the label below is made.
CrustwedgeHit::CrustwedgeHit()
    : Screen(Gate::withBackKey, tallLayout), difficulty_(drawDifficulty(beginRound())) {
  addBackground("SH_BG.png");
  plateImage_ =
      addPicture(fmt::format("SH_Plate_{}.png", randomInt(1, 2)), platePosition, playScale);
  backButton_ = addPicture("XQ_PA_Back.png", Vec2{38, 988} + topBarLift);
  plateImage_->addPicture("SH_Middle_Round.png", plateImage_->center(), plain, 10);
  addHurdle();
  pauseButton_ = addPicture("SH_Pause.png", Vec2{724, 988} + topBarLift);
  addLabel(fmt::format("Round - {}", globals.LevelCounter),
           {.font = fonts::rounded, .size = 35, .bold = true, .outline = ink}, {390, 1130});
  tally_ = add<SliceTally>(difficulty_.slicesNeeded);
  waitingSlice_ = addPicture(slicePicture(globals.SelectedPizzaType), throwingPoint, playScale, 5);
  blastEffect_ = add<ParticleSystem>("BombFire.plist", 0.8, 20);
  add<PhysicsWorld>(Vec2{}, [this](Body&, Body& second) { return onContactBegin(second); });

  // The design can change in mid-round, so all nine of this round's size are loaded ahead.
  for (int design = 1; design <= designCount; ++design) preload({slicePicture(design)});
  preload(SliceHit_PauseScreen::pictures());

  everyFrame(&CrustwedgeHit::turnPlate);
  after(0, &CrustwedgeHit::turnHurdle);
  every(0.1, &CrustwedgeHit::applySliceDesign);
}

void CrustwedgeHit::addHurdle() {
  const int number = randomInt(2, 3);
  hurdleImage_ = addPicture(fmt::format("SH_Hardles_{}.png", number), platePosition, playScale);
  Masks& masks = shapes_.attach(fmt::format("SH_Hardles_{}", number), *hurdleImage_).masks;
  masks.collision = hurdleKind;
  masks.contactTest = 3;
  // The sprite exists in rounds without a hurdle too, since turnHurdle() and onContactBegin() use
  // it without a null test.
  if (!hasHurdle(globals.SliceHitSelectedLevel)) hurdleImage_->park();
}

Sprite* CrustwedgeHit::addSlice(Node& parent) {
  auto* slice = parent.add<Sprite>(slicePicture(globals.SelectedPizzaType));
  slice->setAnchor({0.5, 1});
  // Every design of a size has the outline of the first.
  Masks& masks = shapes_.attach(slicePicture(1), *slice).masks;
  masks.collision = sliceKind;
  masks.contactTest = 1;
  return slice;
}

std::string CrustwedgeHit::slicePicture(int design) const {
  return difficulty_.sizeClass == SizeClass::medium ? fmt::format("SH_Pizza_Midime_{}.png", design)
                                                    : fmt::format("SH_Pizza_Small_{}.png", design);
}

void CrustwedgeHit::turnPlate() {
  const double rotation = plateImage_->rotation() + difficulty_.rotationStep;
  // The excess over a full turn is dropped: 359 with a step of 2 gives 0, not 1.
  plateImage_->setRotation(rotation >= 360 ? 0 : rotation);
}

void CrustwedgeHit::turnHurdle() {
  // The endless turn of the last draw has to stop first, or the new one would add to it. The
  // speeds are 720 / 10 = 72 degrees a second one way and 36 the other way.
  hurdleImage_->stopAllActions();
  hurdleImage_->run(repeatForever(
      rotateBy(hurdleTurnTime, randomInt(1, 3) == 1 ? hurdleTurnForward : hurdleTurnBack)));
  after(randomInt(shortestHurdleWait, longestHurdleWait), &CrustwedgeHit::turnHurdle);
}

void CrustwedgeHit::applySliceDesign() {
  if (slices_.empty()) return;
  const std::string picture = slicePicture(globals.SelectedPizzaType);
  for (const Slice& slice : slices_) slice.picture->setPicture(picture);
  waitingSlice_->setPicture(picture);
}

void CrustwedgeHit::onTouchesEnded(Vec2 touchPoint) {
  if (backButton_->contains(touchPoint)) {
    // A press that is not accepted leaves the run and its pending end untouched.
    if (!press(*backButton_, {}, [this] { goHome(); })) return;
    // A round that has just been won or lost would otherwise end first, and as round 0.
    cancel(&CrustwedgeHit::startNextRound);
    cancel(&CrustwedgeHit::openLevelOver);
    // beginRound() counts up before the number is shown, so 0 here makes the next round number 1.
    globals.LevelCounter = 0;
  } else if (pauseButton_->contains(touchPoint)) {
    press(*pauseButton_, {.time = 0.1, .inputOff = false}, [this] { openPausePopup(); });
  } else if (!tally_->isFull()) {
    throwSlice();
  }
}

void CrustwedgeHit::onKeyReleased() {
  goHome();
  disableBackKey();
}

void CrustwedgeHit::openPausePopup() {
  addPopup<SliceHit_PauseScreen>(100);
}

void CrustwedgeHit::throwSlice() {
  disableInput();
  after(reloadTime, &Screen::enableInput);
  playTapSound();

  Sprite* slice = addSlice(*this);
  slice->setPosition(throwingPoint);
  slice->setScale(playScale);
  slice->run(moveTo(flightTime, platePosition));
  // Entered before the poll starts, because stickIfOverPlate() takes the last entry as given.
  slices_.push_back({slice});
  every(stickTestPeriod, &CrustwedgeHit::stickIfOverPlate);
}

// Polled every 0.1 s during the flight. The poll cancels itself at the first overlap, so that one
// throw sticks and counts once.
void CrustwedgeHit::stickIfOverPlate() {
  if (!slices_.back().picture->overlaps(*plateImage_)) return;
  cancel(&CrustwedgeHit::stickIfOverPlate);
  after(countDelay, &CrustwedgeHit::countStuckSlice);
  stickNewestSlice();
}

// The flying slice finishes its flight, and is then exchanged for a copy that is the plate's child.
void CrustwedgeHit::stickNewestSlice() {
  slices_.back().picture->run(sequence(delay(stickDelay), removeSelf()));

  Sprite* copy = addSlice(*plateImage_);
  copy->park();
  // The plate's rotation is added to its child's, so it is taken off here, with 20 steps of
  // turning in advance. With the plate at 90 and a step of 2 the copy gets 360 - 90 - 40 = 230; 20
  // steps later the plate is at 130, and 230 + 130 = 360 puts the slice upright.
  copy->setRotation(360 - plateImage_->rotation() - framesOfLead * difficulty_.rotationStep);
  copy->run(sequence(delay(stickDelay), placeAt(plateImage_->center())));
  // The entry must name the copy before the flying sprite removes itself, since applySliceDesign()
  // follows every pointer in slices_.
  slices_.back() = {copy};

  // The plate dips from 1.2 to 1.1 and back as the copy appears.
  plateImage_->run(sequence(delay(stickDelay), scaleTo(0.1, plain * 1.1), scaleTo(0.1, playScale)));
  run(sequence(delay(stickDelay), call([] { audio().playEffect("Pizza_Click.mp3"); })));
}

void CrustwedgeHit::countStuckSlice() {
  if (!tally_->count(roundFailed_)) return;
  // Reached by the winning slice alone, so the score grows by the round's whole target at once: 7
  // slices add 7.
  globals.SliceHitScore += tally_->stuckCount();
  // Stored now, since the player may leave in the second before the next round.
  saveBestRound();
  disableInput();
  // The copy appears 0.3 s after this count (0.4 less 0.1), which leaves 0.7 s in which it can
  // still touch something and lose the round.
  after(wonRoundDelay, &CrustwedgeHit::startNextRound);
}

// There is one hurdle, so every contact has a slice in it and loses the round.
bool CrustwedgeHit::onContactBegin(const Body& second) {
  Slice& newest = slices_.back();
  if (newest.crashed) return false;
  newest.crashed = true;
  newest.picture->stopAllActions();
  if (second.masks.collision == hurdleKind) {
    hurdleImage_->hide();
    newest.picture->hide();
  }

  // The count of this same slice may still be pending; the flag keeps it from winning the round.
  roundFailed_ = true;
  cancel(&CrustwedgeHit::turnPlate);
  // A win counted just before the crash has this timer running, and it would fire ahead of the
  // level-over screen: 1.0 s against 1.5 s.
  cancel(&CrustwedgeHit::startNextRound);
  disableInput();
  audio().playEffect("Done_Plate.mp3");
  blastEffect_->restartAt(blastPosition);
  after(lostRoundDelay, &CrustwedgeHit::openLevelOver);
  return false;
}

// LevelCounter is not raised here, since the new scene does that through beginRound(). The first
// counter holds the wins since the last continue offer, the second decides whether the next round
// has a hurdle.
void CrustwedgeHit::startNextRound() {
  ++globals.SliceHitVideoCNT;
  ++globals.SliceHitSelectedLevel;
  replaceScene(createScene);
}

void CrustwedgeHit::openLevelOver() {
  replaceScene(SliceHit_LevelOver::createScene);
}

void CrustwedgeHit::goHome() {
  replaceScene(routes().hub);
}

}  // namespace slice_hit
