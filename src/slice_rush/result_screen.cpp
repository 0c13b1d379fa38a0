/*
 * Gives result screens their background and two ways to bring in pictures from nothing.
 */
#include "slice_rush/result_screen.h"

#include "app/globals.h"

namespace slice_rush {

using namespace app;
using namespace engine;

ResultScreen::ResultScreen() : Screen(Gate::dispatcherOnly) {
  // Counted in the base constructor, so a derived constructor already finds its own screen
  // included.
  ++globals.SRAdsCNT;
  addBackground("SR_LCS_BG.png");
}

void ResultScreen::addTitle(const std::string& pictureName, Vec2 first, Vec2 second) {
  addPicture(pictureName, {383, 805}, {0, 0})
      ->run(sequence(delay(0.5), scaleTo(0.1, first), scaleTo(0.1, second), scaleTo(0.2, upright)));
}

Sprite* ResultScreen::addPoppingPicture(const std::string& pictureName, Vec2 position) {
  Sprite* picture = addPicture(pictureName, position, {0, 0});
  // Ends 0.9 s after the start, together with addTitle: 0.5 + 0.2 + 0.2 against 0.5 + 0.1 + 0.1 +
  // 0.2.
  picture->run(sequence(delay(0.5), scaleTo(0.2, upright * 0.8), scaleTo(0.2, upright)));
  return picture;
}

}  // namespace slice_rush
