// The pizzas and bombs of one level, laid out and set moving. A member of the play area, which owns
// the nodes.
#pragma once

#include "cutter_throw/pizza.h"

namespace cutter_throw {

struct LevelLayout;

class Targets {
public:
  void build(engine::Node& screen, int level);

  const std::vector<Pizza*>& pizzas() const { return pizzas_; }
  bool areAllBroken() const;

private:
  void addBombs(engine::Node& screen, const LevelLayout& layout);
  void armPizzaBomb(const LevelLayout& layout);
  void startMotions(int level);

  std::vector<Pizza*> pizzas_;
  std::vector<engine::Sprite*> bombs_;
};

}  // namespace cutter_throw
