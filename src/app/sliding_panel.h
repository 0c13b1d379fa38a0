// A layer that drops in from above the window as soon as it is built, and can leave the same way.
// Owned by the screen or popup that adds it.
#pragma once

#include "engine/actions.h"
#include "engine/layer.h"

namespace app {

class SlidingPanel : public engine::Layer {
public:
  SlidingPanel() {
    setZOrder(2);
    setPosition(above);
    run(engine::moveTo(0.5, {0, 0}, engine::Ease::backOut));
  }

  void slideOut(engine::Seconds duration, std::function<void()> then) {
    run(engine::sequence(engine::moveTo(duration, above, engine::Ease::backIn),
                         engine::call(std::move(then))));
  }

private:
  static constexpr engine::Vec2 above{0, 1200};
};

}  // namespace app
