/*
 * Plays a looping animation under the title and replaces itself with the hub after 1.5 seconds.
 */
#include "shell/title_screen.h"

#include "shell/hub_screen.h"

namespace shell {

using namespace app;
using namespace engine;

Main_Screen::Main_Screen() : Screen(Gate::dispatcherOnly) {
  addBackground("XQ_MS_BG.png");
  addPicture("XQ_MS_titleAndroid.png", {396, 735}, upright);
  // The range runs backwards, 3 to 1, beginning with the picture already shown.
  addPicture("MS_Loading_3.png", {390, 264}, upright)
      ->run(repeatForever(animate(numbered("MS_Loading_{}.png", 3, 1), 0.2)));
  after(1.5, &Main_Screen::openHub);
}

void Main_Screen::openHub() {
  replaceScene(Main_LevelScreen::createScene);
}

}  // namespace shell
