/*
 * Queues the pizzas that cutters touch and settles them frame by frame. The constructor builds the
 * targets, the launcher and the physics; a tap throws a cutter, a contact with a pizza goes into
 * hits_, and breakNextHit acts on one hit from there each frame. breakPizza then scores and has
 * the win checked after a delay, while failIfMissed and explodeBomb both end in fail. Once
 * isDecided is true, later contacts and misses count for nothing.
 */
#include "cutter_throw/play_area.h"

#include <algorithm>

#include "app/globals.h"
#include "app/save_keys.h"
#include "cutter_throw/bodies.h"
#include "cutter_throw/level_layouts.h"
#include "cutter_throw/level_screen.h"
#include "cutter_throw/result_screen.h"
#include "cutter_throw/rules.h"
#include "engine/physics/physics_world.h"

namespace cutter_throw {

using namespace app;
using namespace engine;

namespace {

std::vector<std::string> explosionFrames() {
  return numbered("Pizza_Hit_Bomb_{}.png", 1, 6);
}

void unlockLevel(int level) {
  // Progress is never lowered: with 7 saved, winning level 3 passes 4 and leaves the 7, while with
  // 3 saved it writes 4.
  if (keys::PHLevelOpen.read() <= level) keys::PHLevelOpen.write(level);
}

}  // namespace

// A win on the last level leaves levelCount + 1 in the global, which the clamp brings back to
// levelCount.
Pizza_Hit_PlayArea::Pizza_Hit_PlayArea()
    : Screen(Gate::withBackKey, tallLayout),
      levelNumber_(std::clamp(globals.PHLevelOpen, 1, levelCount)) {
  globals.SelectedCutter = keys::SelectedCutter.read();

  backgroundSprite_ = addBackground("SH_BG.png");
  missSensor_ = addPicture("LF_Dummy.png", {384, 1130}, plain, 10);
  missSensor_->hide();
  scoreBoard_ = addPicture("Pizza_Hit_ScoreBoard.png", {384, 1110}, plain, 10);
  scoreLabel_ = scoreBoard_->addLabel(std::to_string(globals.PHScoreCounter),
                                      {.font = fonts::rounded, .size = 50, .outline = ink},
                                      {111, 39}, plain, 10);
  scoreLabel_->setMaxWidth(100);

  targets_.build(*this, levelNumber_);
  cutters_.addLauncher(*this, globals.SelectedCutter, shapes_);
  backButton_ = addPicture("XQ_PA_Back.png", {38, 1129});
  add<PhysicsWorld>(gravity, [this](Body& a, Body& b) { return onContactBegin(a, b); });

  // This has to follow build, because the piece names depend on each pizza's kind, which is drawn
  // at random and may then be changed to match a pizza bomb.
  for (const Pizza* pizza : targets_.pizzas()) preload(pizza->piecePictures());
  if (!layoutOf(levelNumber_).bombs.empty()) preload(explosionFrames());
}

void Pizza_Hit_PlayArea::onTouchesBegan(Vec2 touchPoint) {
  if (backButton_->contains(touchPoint)) press(*backButton_, {}, [this] { goToLevelGrid(); });
}

void Pizza_Hit_PlayArea::onTouchesEnded(Vec2 /*touchPoint*/) {
  if (isGameOver_) return;
  audio().playEffect("throw (8).mp3");
  everyFrame(&Pizza_Hit_PlayArea::failIfMissed);
  cutters_.throwOne();
}

void Pizza_Hit_PlayArea::onKeyReleased() {
  goToLevelGrid();
  disableBackKey();
}

bool Pizza_Hit_PlayArea::onContactBegin(Body& a, Body& b) {
  Node& cutter = *(isKind(a, cutterMasks) ? a : b).node();
  const Body& target = isKind(a, cutterMasks) ? b : a;
  if (isDecided() || !cutters_.isInFlight(cutter)) return false;

  if (isKind(target, bombMasks)) {
    explodeBomb(*target.node());
  } else if (isKind(target, pizzaMasks)) {
    hits_.push_back({&cutter, static_cast<Pizza*>(target.node())});
    everyFrame(&Pizza_Hit_PlayArea::breakNextHit);
  }
  return false;
}

void Pizza_Hit_PlayArea::breakNextHit() {
  // A cutter breaks only one of the pizzas it touched, and flies on if another got there first.
  std::erase_if(hits_, [](const Hit& hit) { return !hit.cutter || !hit.pizza->isWhole(); });
  if (hits_.empty()) {
    cancel(&Pizza_Hit_PlayArea::breakNextHit);
    return;
  }

  // The hit stays in the list. Removing the cutter empties its reference, so the next frame's
  // erase drops this hit and any others by the same cutter.
  const auto& [cutter, pizza] = hits_.front();
  audio().playEffect("fruitSlice.wav");
  cutter->removeFromParent();
  if (pizza->isPizzaBomb()) {
    setOffPizzaBomb(*pizza);
  } else {
    breakPizza(*pizza, Pizza::Cause::cutter);
  }
}

// The pizza bomb is itself whole and of its own kind, so the loop breaks it too. With two whole
// partners it adds at least 3 to the counter.
void Pizza_Hit_PlayArea::setOffPizzaBomb(const Pizza& pizzaBomb) {
  for (Pizza* pizza : targets_.pizzas()) {
    if (pizza->kind() == pizzaBomb.kind() && pizza->isWhole()) {
      breakPizza(*pizza, Pizza::Cause::pizzaBomb);
    }
  }
}

void Pizza_Hit_PlayArea::breakPizza(Pizza& pizza, Pizza::Cause cause) {
  scoreLabel_->setText(std::to_string(++globals.PHScoreCounter));
  // This hides the pizza, which is what areAllBroken looks at, so it comes before that test.
  pizza.breakUp(shapes_, cause);
  // Saved now, so that leaving while the last pieces fall does not lose the win.
  if (targets_.areAllBroken()) unlockLevel(levelNumber_ + 1);
  after(completionCheckDelay, &Pizza_Hit_PlayArea::winIfAllBroken);
}

void Pizza_Hit_PlayArea::winIfAllBroken() {
  globals.PhCompleted = 1;
  if (!targets_.areAllBroken()) return;
  audio().playEffect("Level_Up_Snd.mp3");
  disableInput();
  // The result screen's main button plays the level that stands here.
  globals.PHLevelOpen = levelNumber_ + 1;
  replaceScene(Pizza_Hit_LevelFailed::createScene);
}

void Pizza_Hit_PlayArea::failIfMissed() {
  if (isDecided() || !cutters_.anyOverlaps(*missSensor_)) return;
  audio().playEffect("LevelSelect_Snd.mp3");
  fail();
}

void Pizza_Hit_PlayArea::explodeBomb(Node& bomb) {
  audio().playEffect("bomb (11).mp3");
  bomb.stopAllActions();
  bomb.run(animate(explosionFrames(), 0.2));
  fail();
}

void Pizza_Hit_PlayArea::fail() {
  isGameOver_ = true;
  cutters_.removeAllInFlight();
  // Hits still queued would otherwise go on breaking pizzas and scoring after the loss.
  cancel(&Pizza_Hit_PlayArea::breakNextHit);
  cancel(&Pizza_Hit_PlayArea::failIfMissed);
  disableInput();
  backgroundSprite_->run(sequence(rotateTo(0.1, -5), rotateTo(0.1, 5), rotateTo(0.1, 0)));
  after(failureDelay, &Pizza_Hit_PlayArea::openResultAsLoss);
}

void Pizza_Hit_PlayArea::openResultAsLoss() {
  globals.PhCompleted = 0;
  replaceScene(Pizza_Hit_LevelFailed::createScene);
}

void Pizza_Hit_PlayArea::goToLevelGrid() {
  replaceScene(Pizza_Hit_LevelScreen::createScene);
}

}  // namespace cutter_throw
