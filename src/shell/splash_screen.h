// The first scene of every start: the maker's mark for two seconds, with no input.
#pragma once

#include "app/screen.h"

namespace shell {

class Splace_Screen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Splace_Screen>(); }
  Splace_Screen();

private:
  void openTitle();
};

}  // namespace shell
