/*
 * Sets up a level in a fixed order: pizzas, bombs, pizza bomb, then motions. The motions come last
 * because halt stops all the actions of a pizza, not just its spin.
 */
#include "cutter_throw/targets.h"

#include <algorithm>

#include "app/layout.h"
#include "cutter_throw/bodies.h"
#include "cutter_throw/level_layouts.h"
#include "cutter_throw/level_motions.h"
#include "cutter_throw/rules.h"

namespace cutter_throw {

using namespace engine;

void Targets::build(Node& screen, int level) {
  const LevelLayout& layout = layoutOf(level);
  for (const Vec2 position : layout.pizzaPositions) {
    Pizza* pizza = pizzas_.emplace_back(Pizza::addTo(screen, position));
    if (layout.spinStopped == SpinStopped::all) pizza->halt();
  }
  addBombs(screen, layout);
  if (layout.pizzaBomb != 0) armPizzaBomb(layout);
  startMotions(level);
}

bool Targets::areAllBroken() const {
  // An empty list gives true as well, so the answer means nothing before build has run.
  return std::ranges::none_of(pizzas_, &Pizza::isWhole);
}

void Targets::addBombs(Node& screen, const LevelLayout& layout) {
  for (const BombPlace& place : layout.bombs) {
    Sprite* bomb =
        screen.addPicture("Pizza_Hit_Bomb.png", place.position, app::plain * place.scale);
    setFloatingCircle(*bomb, bombRadius, bombMasks);
    bombs_.push_back(bomb);
  }
}

void Targets::armPizzaBomb(const LevelLayout& layout) {
  // Layouts count pizzas from 1 and use 0 for no pizza bomb, so number 3 is pizzas_[2].
  Pizza& pizzaBomb = *pizzas_.at(layout.pizzaBomb - 1);
  if (layout.spinStopped == SpinStopped::pizzaBomb) pizzaBomb.halt();
  for (const int partner : layout.partners) pizzas_.at(partner - 1)->setKind(pizzaBomb.kind());
  pizzaBomb.makePizzaBomb();
}

void Targets::startMotions(int level) {
  const auto [pizzas, bombs] = motionsOf(level);
  // A level with more scripts than targets makes at throw; with fewer, the remaining targets get
  // no motion.
  for (std::size_t i = 0; i < pizzas.size(); ++i) startScript(*pizzas_.at(i), pizzas[i]);
  for (std::size_t i = 0; i < bombs.size(); ++i) startScript(*bombs_.at(i), bombs[i]);
}

}  // namespace cutter_throw
