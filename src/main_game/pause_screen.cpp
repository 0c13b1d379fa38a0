/*
 * Offers four ways out of a paused game. Each button's handler plays its press and passes on what
 * follows it: resuming the play area, replaying it from its start, or going to the title. Resuming
 * keeps the play area that opened the popup; the other two replace the whole scene.
 */
#include "main_game/pause_screen.h"

#include "main_game/play_area.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

// The first two file names are each other's: the art shows what the button does.
constexpr auto resumePicture = "XQ_PP_Restart.png";
constexpr auto restartPicture = "XQ_PP_Resum.png";
constexpr auto mainMenuPicture = "XQ_PP_MainMenu.png";

}  // namespace

std::vector<std::string> Pause_Screen::pictures() {
  auto names = framePictures();
  names.insert(names.end(), {resumePicture, restartPicture, mainMenuPicture});
  return names;
}

Pause_Screen::Pause_Screen(PlayArea& playArea)
    : playArea_(playArea),
      resume_(addButton(resumePicture, {381, 280}, [this] { onResumePressed(); })),
      restart_(addButton(restartPicture, {175, 280}, [this] { onRestartPressed(); })),
      mainMenu_(addButton(mainMenuPicture, {595, 280}, [this] { onMainMenuPressed(); })),
      close_(addCloseButton([this] { onClosePressed(); })) {}

void Pause_Screen::onResumePressed() {
  press(*resume_, {}, [this] { resumePlay(); });
}

void Pause_Screen::onRestartPressed() {
  press(*restart_, {}, [this] { restart(); });
}

void Pause_Screen::onMainMenuPressed() {
  press(*mainMenu_, {}, [this] { openTitle(); });
}

void Pause_Screen::onClosePressed() {
  // Input stays on here, so stopPresses keeps the other buttons from being used during the
  // one-second slide. The play area resumes only once the panel is out.
  press(*close_, {.time = 0.1, .sound = false, .inputOff = false}, [this] {
    stopPresses();
    panel().slideOut(1.0, [this] { resumePlay(); });
  });
}

void Pause_Screen::resumePlay() {
  playArea_.resume();
  closePopup();
}

void Pause_Screen::restart() {
  replaceScene(replayScene);
}

void Pause_Screen::openTitle() {
  replaceScene(routes().title);
}

}  // namespace main_game
