/*
 * Runs the computer's photo through the avatar pictures for a random one to three seconds, then
 * settles on an opponent and, 1.5 seconds later, opens the duel. The constructor sets the timer
 * for stopShuffle, which sets the one for startDuel. The opponent reaches the board through
 * globals.CompProfile and globals.CompName, so both must be filled in before the scene changes.
 */
#include "duel/matchmaking_screen.h"

#include <algorithm>
#include <array>

#include "app/globals.h"
#include "duel/avatars.h"
#include "duel/play_area.h"

namespace duel {

using namespace app;
using namespace engine;

MultiPlayArea_Start::MultiPlayArea_Start() : Screen(Gate::withBackKey) {
  addBackground("XQ_PA_BG.png");
  addPicture(battlePhoto(globals.UserProfile), {224, 549}, upright);
  computerPhoto_ = addPicture(battlePhoto(1), {550, 550}, upright);
  addPicture("LS_Sign.png", {384, 546}, upright);
  addName(globals.UserName, {223, 405});
  computerNameLabel_ = addName("", {558, 405});
  computerNameLabel_->hide();

  // Pushed in avatar order from 1, so a frame's index plus 1 is its avatar; stopShuffle counts on
  // that.
  for (int avatar = 1; avatar <= avatarCount; ++avatar) {
    shuffleFrames_.push_back(battlePhoto(avatar));
  }
  constexpr std::array frameTimes{0.1, 0.15, 0.2, 0.25};
  ActionPtr shuffleAnimation = animate(shuffleFrames_, frameTimes[randomInt(1, 4) - 1]);
  computerPhoto_->run(repeatForever(std::move(shuffleAnimation)));
  after(randomInt(1, 3), &MultiPlayArea_Start::stopShuffle);
}

Label* MultiPlayArea_Start::addName(const std::string& name, Vec2 position) {
  Label* label = addLabel(name, {fonts::rounded, 40}, position, upright);
  label->setMaxWidth(236);
  return label;
}

void MultiPlayArea_Start::stopShuffle() {
  // Finds the avatar from the picture now on show: the third frame has index 2, so stoppedOn is 3.
  const auto onShow = std::ranges::find(shuffleFrames_, computerPhoto_->pictureName());
  const int stoppedOn = static_cast<int>(onShow - shuffleFrames_.begin()) + 1;
  globals.CompProfile = computerAvatar(stoppedOn, globals.UserProfile);
  globals.CompName = drawComputerName(globals.CompProfile);

  computerPhoto_->setPicture(battlePhoto(globals.CompProfile));
  computerPhoto_->stopAllActions();
  computerNameLabel_->setText(globals.CompName);
  computerNameLabel_->show();
  after(1.5, &MultiPlayArea_Start::startDuel);
}

void MultiPlayArea_Start::startDuel() {
  replaceScene(MP_PlayArea::createScene);
}

}  // namespace duel
