// The nine slice designs to choose from, pushed over the round by its pause popup. The choice lasts
// only while the game runs.
#pragma once

#include "app/chooser_screen.h"
#include "app/globals.h"

namespace slice_hit {

class SliceHit_SelectSlice_View : public app::ChooserScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<SliceHit_SelectSlice_View>(); }

  SliceHit_SelectSlice_View()
      : ChooserScreen(Gate::dispatcherOnly, {.background = "SH_SS_BG.png",
                                             .card = "SH_SS_Big_Button.png",
                                             .designs = "SH_SS_Pizza_UnLock_{}.png"}) {}

private:
  void choose(int design) override { app::globals.SelectedPizzaType = design; }
};

}  // namespace slice_hit
