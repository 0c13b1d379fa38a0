// Asks whether the player means to leave. A ring marks the answer that Enter gives: staying, until
// the arrows, Tab or the pointer move it.
#pragma once

#include <functional>

#include "platform/overlays/card_overlay.h"

namespace platform {

class ExitDialog : public CardOverlay {
public:
  explicit ExitDialog(std::function<void()> quit);

  void obey(Command command) override;
  void hover(engine::Vec2 point) override;

private:
  void focus(Node* button);
  void answer(Node* button);

  std::function<void()> quit_;
  Node* stayButton_;
  Node* quitButton_;
  Node* ring_;
  Node* focused_ = nullptr;
};

}  // namespace platform
