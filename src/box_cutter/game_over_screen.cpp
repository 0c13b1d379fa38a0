/*
 * Lays out the result from globals.PCCurrentScore, which must be set before this screen is built,
 * since it is read once in the constructor. A touch counts where the finger lifts, so sliding off
 * a button before letting go does nothing. Either button then replaces all scenes rather than
 * returning to the one below.
 */
#include "box_cutter/game_over_screen.h"

#include <fmt/core.h>

#include "app/globals.h"
#include "app/save_keys.h"
#include "box_cutter/pizza_cutter_box.h"
#include "engine/progress_timer.h"

namespace box_cutter {

using namespace app;
using namespace engine;

namespace {

constexpr Vec2 platePlace{385, 483};
constexpr Press quietPress{.scale = upright, .time = 0.1, .sound = false, .inputOff = false};

}  // namespace

PizzaCutter_GameOver::PizzaCutter_GameOver() : Screen(Gate::withBackKey) {
  const int score = globals.PCCurrentScore;
  addBackground("PC_GO_BG.png");
  addPicture("PC_GO_BlankPlate.png", platePlace, upright);
  addPicture("PC_GO_Pizza.png", platePlace, upright);
  ProgressTimer::addTo(*addPicture("PC_GO_ProgressBG.png", platePlace, upright),
                       "PC_GO_Progress.png", ProgressTimer::Shape::radial, 100);
  restartButton_ = addPicture("PC_GO_Restart.png", {385, 186}, upright);
  homeButton_ = addPicture("SH_LF_Home.png", {385, 300}, upright);
  addPicture("PC_GO_Button.png", {385, 655}, upright)
      ->addLabel(fmt::format("Score - {}", score), {.font = fonts::rounded, .size = 40}, {167, 44})
      ->setMaxWidth(284);

  // A tie writes nothing. The write happens here, before Restart can be pressed, because the new
  // play screen reads the best score while it is being built.
  if (keys::PCBestScore.read() < score) keys::PCBestScore.write(score);
}

void PizzaCutter_GameOver::onTouchesEnded(Vec2 touchPoint) {
  if (restartButton_->contains(touchPoint)) {
    press(*restartButton_, quietPress, [this] { replaceAllScenes(Pizza_Cutter_Box::createScene); });
  } else if (homeButton_->contains(touchPoint)) {
    press(*homeButton_, quietPress, [this] { replaceAllScenes(routes().hub); });
  }
}

}  // namespace box_cutter
