// Tells the player that the game is already running on this save, in the window of a second copy,
// which leaves once it has been read. The first copy keeps the save to itself.
#pragma once

#include <functional>

#include "platform/overlays/overlay.h"

namespace platform {

class BusyCard : public Overlay {
public:
  explicit BusyCard(std::function<void()> leave);

  void obey(Command command) override;
  void draw(engine::Canvas& canvas, const engine::Transform& toWindow) override;

private:
  void answer();

  std::function<void()> leave_;
  engine::Node* okButton_;
  bool answered_ = false;
};

}  // namespace platform
