// What the games' pause popups share: a dimmer that takes every touch, and a framed panel that
// slides in. A play screen adds one with addPopup, and it removes itself.
#pragma once

#include "app/screen.h"
#include "app/sliding_panel.h"
#include "engine/widgets/button.h"

namespace app {

class PausePopup : public Screen {
public:
  /// For the play screen to preload.
  static std::vector<std::string> framePictures();

protected:
  PausePopup();

  SlidingPanel& panel() const { return *pausePanel_; }
  engine::Button* addButton(const std::string& pictureName, engine::Vec2 position,
                            std::function<void()> action);
  /// The X in the panel's corner.
  engine::Button* addCloseButton(std::function<void()> action);

private:
  SlidingPanel* pausePanel_;
};

}  // namespace app
