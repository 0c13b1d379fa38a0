// The game as a whole: owns the director, and runs the steps of start-up. The program's entry point
// owns it, and must keep the services alive for as long; there is one at a time.
#pragma once

#include "app/build_settings.h"
#include "app/routes.h"
#include "engine/director.h"

namespace app {

class Application {
public:
  Application(const engine::Services& services, const std::string& assetFolder, std::uint32_t seed,
              Routes routes, BuildSettings settings);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Checks the game's files, prepares the save, loads the globals, starts the music and shows
  /// the splash. Throws AssetError if a file is missing.
  void launch();

  engine::Director& director() { return director_; }

private:
  friend const Routes& routes();
  friend const BuildSettings& buildSettings();

  Routes routes_;
  BuildSettings settings_;
  engine::Director director_;
};

}  // namespace app
