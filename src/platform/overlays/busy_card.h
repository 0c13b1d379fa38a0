// Tells the player that the game is already running on this save, in the window of a second copy,
// which leaves once it has been read. The first copy keeps the save to itself.
#pragma once

#include <functional>

#include "platform/overlays/card_overlay.h"

namespace platform {

class BusyCard : public CardOverlay {
public:
  explicit BusyCard(std::function<void()> leave);

  void obey(Command command) override;

private:
  void answer();

  std::function<void()> leave_;
  engine::Node* okButton_;
};

}  // namespace platform
