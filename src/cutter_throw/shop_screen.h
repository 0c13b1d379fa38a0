// Lets the player pick one of the nine cutters, which the next level to be built will throw.
// Pushed over the result screen.
#pragma once

#include "app/chooser_screen.h"
#include "app/save_keys.h"

namespace cutter_throw {

class Pizza_Hit_ShopScreen : public app::ChooserScreen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Pizza_Hit_ShopScreen>(); }

  Pizza_Hit_ShopScreen()
      : ChooserScreen(Gate::withBackKey, {.background = "Pizza_Hit_ShopScreen.png",
                                          .card = "Pizza_Hit_BigButton.png",
                                          .designs = "Pizza_Hit_Unlock_{}.png"}) {}

private:
  void choose(int design) override { app::keys::SelectedCutter.write(design); }
};

}  // namespace cutter_throw
