/*
 * Both scores share one label that rises 100 units in half a second and then removes itself, so
 * callers have nothing to clean up.
 */
#include "app/rising_score.h"

#include "app/layout.h"
#include "engine/actions.h"
#include "engine/label.h"

namespace app {

using namespace engine;

namespace {

void addRisingScore(Node& screen, Vec2 point, int amount, double size, Seconds wait) {
  const TextStyle style{
      .font = fonts::score, .size = size, .color = {196, 196, 196}, .outline = ink};
  screen.addLabel("+" + std::to_string(amount), style, point, plain, 10)
      ->run(sequence(delay(wait), moveBy(0.5, {0, 100}), removeSelf()));
}

}  // namespace

void addSliceScore(Node& screen, Vec2 point, int amount) {
  addRisingScore(screen, point, amount, 40, 0);
}

void addPizzaScore(Node& screen, Vec2 point, int amount) {
  // The label is there during the wait: it stands still for 0.2 s and is gone after 0.7 s.
  addRisingScore(screen, point, amount, 60, 0.2);
}

}  // namespace app
