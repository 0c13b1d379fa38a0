/*
 * Loops an animation while a single timer runs, then replaces itself with the chosen scene.
 */
#include "shell/loading_screen.h"

#include "app/globals.h"

namespace shell {

using namespace app;
using namespace engine;

PizzaHit_Loading::PizzaHit_Loading() : Screen(Gate::untouched) {
  addBackground("Loading_BG_2.png");
  addPicture("Loading_1.png", windowCenter)
      ->run(repeatForever(animate(numbered("Loading_{}.png", 1, 3), 0.3)));
  after(2.0, &PizzaHit_Loading::openDestination);
}

void PizzaHit_Loading::openDestination() {
  // The global is read when the timer fires, not when the screen is built, and a value without a
  // case leaves this screen standing.
  switch (globals.WhichSubLevelOpen) {
    case boxCutterGame:
      return replaceScene(routes().boxCutterGame);
    case cutterThrowGrid:
      return replaceScene(routes().cutterThrowGrid);
    case sliceHitRound:
      return replaceScene(routes().sliceHitRound);
    case sliceRushBoard:
      return replaceScene(routes().sliceRushBoard);
    case cutterThrowLevel:
      return replaceScene(routes().cutterThrowLevel);
    default:
      return;
  }
}

}  // namespace shell
