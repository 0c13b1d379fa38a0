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
      resume_(addButton(resumePicture, {381, 280}, [this] { Resume_Action(); })),
      restart_(addButton(restartPicture, {175, 280}, [this] { Restart_Action(); })),
      mainMenu_(addButton(mainMenuPicture, {595, 280}, [this] { MainMenu_Action(); })),
      close_(addCloseButton([this] { CloseAction(); })) {}

void Pause_Screen::Resume_Action() {
  press(*resume_, {}, [this] { Resume_Screen(); });
}

void Pause_Screen::Restart_Action() {
  press(*restart_, {}, [this] { Restart_Screen(); });
}

void Pause_Screen::MainMenu_Action() {
  press(*mainMenu_, {}, [this] { MainMenu_Screen(); });
}

void Pause_Screen::CloseAction() {
  press(*close_, {.time = 0.1, .sound = false, .inputOff = false}, [this] {
    stopPresses();
    panel().slideOut(1.0, [this] { Resume_Screen(); });
  });
}

void Pause_Screen::Resume_Screen() {
  playArea_.Resume_Timer();
  closePopup();
}

void Pause_Screen::Restart_Screen() {
  replaceScene(replayScene);
}

void Pause_Screen::MainMenu_Screen() {
  replaceScene(routes().title);
}

}  // namespace main_game
