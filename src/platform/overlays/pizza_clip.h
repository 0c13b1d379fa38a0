// The built-in video: a pizza is topped, baked and served under the game's logo. It is all actions,
// started when it is built. The video player owns it.
#pragma once

#include "engine/node.h"

namespace platform {

class PizzaClip : public engine::Node {
public:
  static constexpr engine::Seconds length = 5;

  PizzaClip();

private:
  void lightOven();
  void topPizza(Node& pizza);
  void bake(Node& peel, Node& pizza);
  void serve();
  void showLogo();
};

}  // namespace platform
