/*
 * Shows the score, saves the best round and leads on to a round or to the hub. Restart and the
 * video both end in startRound, and what sets them apart is resetRun: restart calls it once its
 * press is accepted, while the way through the video does not, so the run goes on.
 */
#include "slice_hit/level_over_screen.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "slice_hit/round_screen.h"
#include "slice_hit/run.h"

namespace slice_hit {

using namespace app;
using namespace engine;

namespace {

constexpr Press leavingPress{.scale = upright, .time = 0.1};
// Input stays on, because the tap on continue starts a video and does not itself leave the screen.
constexpr Press stayingPress{.scale = upright, .time = 0.1, .inputOff = false};

}  // namespace

SliceHit_LevelOver::SliceHit_LevelOver() : Screen(Gate::withBackKey) {
  addBackground("SH_LF_BG.png");
  restart_ = addPicture("SH_LF_Restart.png", {385, 211}, upright);
  continue_ = addPicture("SH_LF_Continue.png", {386, 325}, upright);
  home_ = addPicture("SH_LF_Home.png", {386, 325}, upright);

  // The score's plate and the ring are frames, open in the middle.
  addLabel(fmt::format("Score - {}", globals.SliceHitScore), {fonts::rounded, 40}, {393, 745},
           upright)
      ->setMaxWidth(310);
  addPicture("SH_LF_Score_Button.png", {388, 742}, upright);
  addPicture("SH_LF_PizzaCry_1.png", {390, 530}, upright)
      ->run(repeatForever(animate(numbered("SH_LF_PizzaCry_{}.png", 1, 6), 0.2)));
  ProgressTimer* ring =
      ProgressTimer::addTo(*addPicture("SH_LF_ProgressBg.png", {387, 529}, upright),
                           "SH_LF_ProgressUpSide.png", ProgressTimer::Shape::radial, 100);
  video_ = add<VideoContinue>([this] { startRound(); });

  // With an offer, the ring and both buttons are handed to VideoContinue; without one, home alone
  // stays in the place that the two share.
  if (claimContinueOffer()) {
    VideoContinue::offer(*ring, *continue_, *home_);
  } else {
    continue_->hide();
  }
  saveBestRound();
}

void SliceHit_LevelOver::onTouchesEnded(Vec2 touchPoint) {
  const auto tapped = [&](const Sprite* button) {
    // Continue and home lie at the same place, so a hidden button must not take the tap.
    return button->isVisible() && button->contains(touchPoint);
  };
  if (tapped(home_)) {
    if (press(*home_, leavingPress, [this] { goHome(); })) resetRun();
  } else if (tapped(continue_)) {
    press(*continue_, stayingPress, [this] { video_->watchVideo(); });
  } else if (tapped(restart_)) {
    if (press(*restart_, leavingPress, [this] { startRound(); })) resetRun();
  }
}

void SliceHit_LevelOver::onKeyReleased() {
  goHome();
  disableBackKey();
}

void SliceHit_LevelOver::goHome() {
  replaceScene(routes().hub, noTransition);
}

void SliceHit_LevelOver::startRound() {
  replaceScene(CrustwedgeHit::createScene, noTransition);
}

}  // namespace slice_hit
