/*
 * Sets up the board and settles what follows a move: full plates are scored and cleared, pans are
 * refilled, and the side that first reaches platesToWin_ wins. A player's move leaves its pan in
 * playerRefillPans_, and timers then run the steps here, which go by the plates as they are at
 * that time. winner_ is set once, and a second later showResult changes the scene.
 */
#include "duel/play_area.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "app/rising_score.h"
#include "app/save_keys.h"
#include "duel/avatars.h"
#include "duel/result_screen.h"

namespace duel {

using namespace app;
using namespace engine;

namespace {

constexpr ScoreBar::Look barLook{"MP_PA_ProgressBG.png", "MP_PA_ProgressUpPart.png",
                                 fonts::rounded};

std::vector<std::string> plateAnimFrames() {
  return numbered("MP_PA_Plate_Anim_{}.png", 1, 6);
}

void addLevelBadge(Node& parent, Vec2 position, int level) {
  parent.addPicture("MP_PA_LVL_Button.png", position);
  const TextStyle style{.font = fonts::rounded, .size = 20, .color = black, .bold = true};
  parent.addLabel(fmt::format("Level {}", level), style, position)->setMaxWidth(78);
}

void addPortrait(Node& screen, Vec2 position, int avatar, const std::string& name) {
  constexpr Vec2 beneath{47, -8};
  Sprite* photo = screen.addPicture(fmt::format("MP_PA_Profile_{}.png", avatar), position);
  photo->addPicture("MP_PA_BlackPart.png", beneath);
  photo->addLabel(name, {fonts::rounded, 20}, beneath)->setMaxWidth(nameWidth);
}

/// Offers the slice that one of the plates, drawn at random, wants next. Every move ends in a
/// refill for the side that made it, so whoever moved last can move again: a duel cannot jam.
void refill(Pan& pan, const std::vector<Plate>& plates) {
  pan.offer(plates[randomInt(1, platesASide) - 1].wantedSixth());
}

}  // namespace

// Members are initialised in the order the header declares them, and drawComputerLevel needs
// playerLevel_ first. The level is wins divided by winsPerLevel, rounded down, so one win short of
// winsPerLevel is still level 0.
MP_PlayArea::MP_PlayArea()
    : Screen(Gate::withBackKey, tallLayout),
      playerLevel_(keys::UserWinning.read() / winsPerLevel),
      computerLevel_(drawComputerLevel(playerLevel_)),
      pizzaKind_(randomInt(1, pizzaKinds)),
      platesToWin_(randomInt(fewestPlatesToWin, mostPlatesToWin)) {
  addBackground("XQ_PA_BG.png");
  addPicture("MP_PA_Panel.png", {384, 520});
  back_ = addPicture("XQ_PA_Back.png", {38, 1129});
  plateAnimSprite_ = addPicture(plateAnimFrames().front(), parkingPoint);
  addScoreboard();
  addBoard();

  hand_ = addPicture("MP_PA_hand.png", parkingPoint, plain * 0.8, 100);
  smokeParticle_ = add<ParticleSystem>("BombSmoke.plist", 1, 20);
  fireParticle_ = add<ParticleSystem>("BombFire.plist", 0.6, 20);
  germ_ = add<Germ>(randomInt(1, pizzaKinds));

  Sprite* banner = addPicture("YOUR-TARGET.png", {407, 25});
  banner->setOpacity(0);
  banner->run(repeat(5, sequence(fadeIn(0.5), fadeOut(0.5))));

  preload(plateAnimFrames());
  preload({Germ::pictureOf(pizzaKind_)});
  after(firstComputerMove, &MP_PlayArea::makeComputerMove);
}

void MP_PlayArea::addScoreboard() {
  addLevelBadge(*this, {187, 98}, playerLevel_);
  playerBar_ = add<ScoreBar>(barLook, Vec2{390, 65}, 0, platesToWin_);
  // A child of the player's bar, so its place is measured from that bar and moves with it.
  addLevelBadge(*playerBar_, {107, 996}, computerLevel_);
  computerBar_ = add<ScoreBar>(barLook, Vec2{390, 1000}, 0, platesToWin_);
  addPortrait(*this, {110, 1007}, globals.CompProfile, globals.CompName);
  addPortrait(*this, {110, 66}, globals.UserProfile, globals.UserName);
}

void MP_PlayArea::addBoard() {
  // grabbedPan_ and playerRefillPans_ keep addresses of these elements, so the vector must not
  // grow once play has begun.
  for (double x : {136, 375, 613}) pans_.emplace_back(*this, pizzaKind_, Vec2{x, 526});
  // Drawn from all six sixths: refill would offer sixth 0 on each pan, as that is what an empty
  // plate wants.
  for (Pan& pan : pans_) pan.offer(randomInt(1, slicesInPizza) - 1);

  constexpr std::array<double, platesASide> columns{127, 373, 614};
  for (double x : columns) playerPlates_.emplace_back(*this, pizzaKind_, Vec2{x, 210});
  for (double x : columns) computerPlates_.emplace_back(*this, pizzaKind_, Vec2{x, 840});
}

// Only the slots are emptied, not the score. A full plate still waiting for completeFullPlates is
// lost as well, because that goes by the slots.
void MP_PlayArea::spoil(Plate& plate) {
  audio().playEffect("bomb (11).mp3");
  germ_->burst();
  plate.clear();
  fireParticle_->restartAt(plate.position());
}

// Looks at both sides whoever moved, column by column with the player first. If both are one point
// short and each has one full plate, the player wins when they share a column, and the computer
// when its own is further left.
void MP_PlayArea::completeFullPlates() {
  for (int k = 0; k < platesASide; ++k) {
    if (playerPlates_[k].isFull()) complete(playerPlates_[k], *playerBar_, playerWon);
    if (computerPlates_[k].isFull()) complete(computerPlates_[k], *computerBar_, computerWon);
  }
}

void MP_PlayArea::complete(Plate& plate, ScoreBar& bar, Winner side) {
  audio().playEffect("Done_Plate.mp3");
  plateAnimSprite_->setPosition(plate.position());
  playPlateAnimation();
  // Cleared in the same pass, so a later call from another drop does not score this plate again.
  plate.clear();
  addPizzaScore(*this, plate.position(), 1);
  smokeParticle_->restartAt(plate.position());
  bar.addPoint();

  // Play goes on for the closing second, but can no longer change the result.
  if (bar.score() >= platesToWin_ && !winner_) {
    winner_ = side;
    globals.WhoWin = side;
    after(1.0, &MP_PlayArea::showResult);
  }
}

void MP_PlayArea::playPlateAnimation() {
  const std::vector<std::string> frames = plateAnimFrames();
  // Two plates completed together share this sprite: the later takes it over, and the earlier
  // run's closing park must not carry it off halfway.
  plateAnimSprite_->stopAllActions();
  plateAnimSprite_->setPicture(frames.front());
  plateAnimSprite_->run(sequence(animate(frames, 0.1), engine::park()));
}

// Each drop sets its own timer, but the first to fire serves the whole set, and a later one may
// find it empty. A pan used twice in between gets one refill.
void MP_PlayArea::refillPlayerPans() {
  for (Pan* pan : playerRefillPans_) refill(*pan, playerPlates_);
  playerRefillPans_.clear();
}

void MP_PlayArea::refillComputerPan() {
  refill(*computerRefillPan_, computerPlates_);
}

void MP_PlayArea::showResult() {
  cancel(&MP_PlayArea::makeComputerMove);
  replaceScene(LevelFail::createScene);
}

}  // namespace duel
