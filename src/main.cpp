// Puts the platform, the engine and the screens together, and turns any failure into one line, and
// into a box once the game has a display.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include "app/application.h"
#include "app/sound.h"
#include "engine/asset_error.h"
#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/folders.h"
#include "platform/window.h"
#include "screens/all_routes.h"

namespace {

constexpr int exitBadOption = 2;

void play(const platform::Options& options) {
  const platform::FolderLock lock(options.saveFolder);
  const app::BuildSettings settings = app::BuildSettings::configured();
  platform::Desktop desktop(options, app::musicFile, settings.AppActivityClassName);
  app::Application game(desktop.services(), platform::assetFolder(), std::random_device()(),
                        screens::allRoutes(), settings);
  game.launch();
  desktop.run(game.director());
}

/// In the window of this copy, if it can open one; standard error has told it already.
void showAlreadyRunning(const platform::Options& options) {
  try {
    platform::Desktop desktop(options, app::musicFile,
                              app::BuildSettings::configured().AppActivityClassName,
                              platform::Desktop::Save::leftAlone);
    desktop.showAlreadyRunning();
  } catch (const std::exception&) {
    // No display, most likely: standard error is all there is.
  }
}

/// What the box says: for the player, who may have started the game from a menu.
std::string failureText(const std::exception& error) {
  if (const auto* asset = dynamic_cast<const engine::AssetError*>(&error)) {
    return "The game's file \"" + asset->file() +
           "\" is missing or damaged.\n\nReinstalling Cindrelmo mends it.";
  }
  return std::string("Cindrelmo has to stop: ") + error.what() + ".";
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<platform::Options> options;
  try {
    options = platform::parseOptions(argc, argv, CINDRELMO_VERSION);
    if (options->answer) {
      std::cout << *options->answer;
    } else {
      play(*options);
    }
    return EXIT_SUCCESS;
  } catch (const platform::AlreadyRunning& error) {
    std::cerr << "cindrelmo: " << error.what() << '\n';
    showAlreadyRunning(*options);
    return EXIT_FAILURE;
  } catch (const platform::OptionError& error) {
    std::cerr << "cindrelmo: " << error.what() << " (try --help)\n";
    return exitBadOption;
  } catch (const std::exception& error) {
    std::cerr << "cindrelmo: " << error.what() << '\n';
    platform::showFailure(failureText(error));
    return EXIT_FAILURE;
  }
}
