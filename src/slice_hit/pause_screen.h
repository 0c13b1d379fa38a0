// The round's popup, with the ways back to play, to the hub and to the slice designs. The round
// adds it as a child and goes on beneath it. No button switches input off.
#pragma once

#include "app/pause_popup.h"

namespace slice_hit {

class SliceHit_PauseScreen : public app::PausePopup {
public:
  /// For the round to preload.
  static std::vector<std::string> pictures();

  SliceHit_PauseScreen();

private:
  void pressPlay();
  void pressHub();
  void pressDesigns();
  void pressClose();
  void onKeyReleased() override;
  void slideOut();

  engine::Button* hubButton_;
  engine::Button* designButton_;
  engine::Button* playButton_;
  engine::Button* closeButton_;
};

}  // namespace slice_hit
