// What whoever builds the game decides: the CINDRELMO_* strings at the top of CMakeLists.txt.
#pragma once

#include <string>

namespace app {

struct BuildSettings {
  std::string promotionUrl;
  std::string developerUrl;
  std::string AppActivityClassName;

  static BuildSettings configured();
};

/// Those of the running Application.
const BuildSettings& buildSettings();

// With its link unset, each opens nothing and logs which setting is empty.
void openPromotionPage();
void openDeveloperPage();

}  // namespace app
