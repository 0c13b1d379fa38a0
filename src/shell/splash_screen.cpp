/*
 * Shows two pictures with the gate closed and, two seconds after it is built, replaces itself with
 * the title.
 */
#include "shell/splash_screen.h"

#include "shell/title_screen.h"

namespace shell {

using namespace app;
using namespace engine;

Splace_Screen::Splace_Screen() : Screen(Gate::closed, tallLayout) {
  addBackground("RP_SpaceScreenPortrait.png");
  addPicture("SpaceScreenPortrait.png", windowCenter, {sx, 0.8 * sy});
  after(2.0, &Splace_Screen::openTitle);
}

void Splace_Screen::openTitle() {
  replaceScene(Main_Screen::createScene, noTransition);
}

}  // namespace shell
