/*
 * Offers the ways out of a failure while the board lies beneath on the scene stack. A continue
 * pops this screen, whereas Home and Reset clear the stack.
 */
#include "slice_rush/failure_screen.h"

#include "app/globals.h"
#include "slice_rush/board_screen.h"
#include "slice_rush/rules.h"

namespace slice_rush {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 ringCenter{390, 475};

}  // namespace

SliceRush_LevelFiled::SliceRush_LevelFiled() {
  addTitle("SR_LF_LevelFailed.png", upright * 0.9, plain * 0.8);
  continue_ = addPoppingPicture("SR_LF_Continue.png", upperButton);
  // Shares its place with Home, so the touch handler asks which of the two is visible before it
  // tests the position.
  continue_->hide();
  home_ = addPoppingPicture("SR_LF_Home.png", upperButton);
  reset_ = addPoppingPicture("SR_LF_Reset.png", lowerButton);

  Sprite* track = addPoppingPicture("SR_LF_ProgressBG.png", ringCenter);
  auto* ring =
      ProgressTimer::addTo(*track, "SR_LF_Progress.png", ProgressTimer::Shape::radial, 100);
  addPoppingPicture("SR_LF_Pizza.png", ringCenter);

  video_ = add<VideoContinue>([this] { popScene(); });
  // The slices still owed decide how near the miss was, so the board must leave
  // globals.targetSlice as it stood.
  if (isContinueOffered(globals.SRAdsCNT, globals.targetSlice))
    VideoContinue::offer(*ring, *continue_, *home_);
}

void SliceRush_LevelFiled::onTouchesEnded(Vec2 touchPoint) {
  if (home_->isVisible() && home_->contains(touchPoint)) {
    press(*home_, quickPress, [this] { replaceAllScenes(routes().hub); });
  } else if (continue_->isVisible() && continue_->contains(touchPoint)) {
    press(*continue_, {.scale = upright, .time = 0.1, .inputOff = false},
          [this] { video_->watchVideo(); });
  } else if (reset_->contains(touchPoint)) {
    // The new board reads the same selected level and sets its target afresh.
    press(*reset_, quickPress, [this] { replaceAllScenes(Slice_Rush::createScene); });
  }
}

}  // namespace slice_rush
