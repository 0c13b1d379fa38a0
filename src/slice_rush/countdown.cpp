/*
 * Lays out the whole countdown at once as delayed actions, which then run without further calls.
 */
#include "slice_rush/countdown.h"

#include "app/layout.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace slice_rush {

using namespace app;
using namespace engine;

void addCountdown(Node& board, std::function<void()> start) {
  constexpr int z = 1000;
  Sprite* countdownOverlay = board.addPicture("Loading_BG_2.png", windowCenter, plain * 2, z);
  countdownOverlay->setOpacity(150);
  // Called before the overlay removes itself, 0.1 s before GO disappears.
  countdownOverlay->run(sequence(delay(3.1), call(std::move(start)), removeSelf()));

  std::vector<std::string> beats = numbered("SR_Number_{}.png", 3, 1);
  beats.emplace_back("SR_Number_GO.png");
  Seconds wait = 0.5;
  for (const std::string& name : beats) {
    Sprite* beat = board.addPicture(name, windowCenter, upright * 2.5, z);
    beat->hide();
    beat->run(sequence(delay(wait), show(), scaleTo(0.3, plain), delay(0.3), removeSelf()));
    // The beats begin at 0.5, 1.2, 1.9 and 2.6 s and last 0.6 s each, so they do not overlap.
    wait += 0.7;
  }
}

}  // namespace slice_rush
