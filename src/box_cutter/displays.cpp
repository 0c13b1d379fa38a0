/*
 * Keeps the play screen's readouts in step with the game, each class holding pointers to pictures
 * that it adds to the screen once, when built. Later calls change a text, swap a picture or run an
 * action on those same nodes.
 */
#include "box_cutter/displays.h"

#include <fmt/core.h>

#include "app/layout.h"
#include "app/save_keys.h"
#include "engine/actions.h"

namespace box_cutter {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 placeOnCard{96, 110};
/// The digits of this font are too small for their size to be read in passing.
constexpr double scoreZoom = 1.6;

}  // namespace

ScoreDisplay::ScoreDisplay(Node& screen)
    : scoreBoard_(screen.addPicture("Pizza_Cutter_Score.png", {384, 1115})),
      scoreLabel_(scoreBoard_->addLabel("0", {.font = fonts::points, .size = 18}, {150, 80},
                                        plain * scoreZoom)),
      bestScoreLabel_(scoreBoard_->addLabel(fmt::format("Best Score:{}", keys::PCBestScore.read()),
                                            {.font = fonts::rounded, .size = 15, .bold = true},
                                            {100, 37})) {
  // The limit applies before the label's zoom, hence the division: 72 / 1.6 = 45, which is drawn
  // 72 wide on the board.
  scoreLabel_->setMaxWidth(72 / scoreZoom);
  bestScoreLabel_->setMaxWidth(156);
}

void ScoreDisplay::show(int score) {
  scoreLabel_->setText(std::to_string(score));
}

TargetDisplay::TargetDisplay(Node& screen, int pizzaStyle)
    : targetCard_(screen.addPicture("PC_Target_Popup.png", {768, 235}, {0, 0})),
      styleThought_(
          targetCard_->addPicture(fmt::format("ThinkPizza_{}.png", pizzaStyle), placeOnCard)),
      targetPicture_(targetCard_->addPicture("PC_Targeted_Pizza_1.png", placeOnCard)) {
  // The card shrinks into its bottom right corner. It is added at zero scale, so nothing shows
  // until the first changeTo.
  targetCard_->setAnchor({1, 0});
}

void TargetDisplay::changeTo(int targetId) {
  // The card is at zero scale from 0.2 s to 0.7 s, so the picture, changed at 0.5 s, is swapped
  // out of sight.
  targetCard_->run(sequence(scaleTo(0.2, {0, 0}), delay(0.5), scaleTo(0.2, plain)));
  targetPicture_->run(sequence(delay(0.5), call([this, targetId] {
                                 // Pictures are numbered one below the target ids: target 2 shows
                                 // PC_Targeted_Pizza_1.png.
                                 targetPicture_->setPicture(
                                     fmt::format("PC_Targeted_Pizza_{}.png", targetId - 1));
                               })));
}

Lives::Lives(Node& screen) : lifeBoard_(screen.addPicture("PC_Life_BG.png", {680, 1125})) {
  for (int n = 0; n < lives_; ++n) {
    lifeSprites_.at(n) = lifeBoard_->addPicture("PC_Life_2.png", {45.0 + 55 * n, 40});
  }
}

void Lives::loseOne() {
  // The count is lowered before it is used as the index: with 3 lives left, this changes picture
  // 2, the rightmost full one.
  if (anyLeft()) lifeSprites_.at(--lives_)->setPicture("PC_Life_1.png");
}

Warning::Warning(Sprite& overlay) : warningOverlay_(overlay) {
  overlay.setOpacity(0);
  overlay.setZOrder(10);
}

void Warning::flash(int times, Seconds time) {
  warningOverlay_.run(repeat(times, sequence(fadeIn(time), fadeOut(time))));
}

}  // namespace box_cutter
