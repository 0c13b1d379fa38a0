// The whole desktop platform: it opens the window, the sound and the save, offers them to the
// engine, and runs the main loop. The entry point owns it, and it outlives the director.
#pragma once

#include <functional>
#include <optional>

#include "platform/desktop_host.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/heap.h"
#include "platform/mixer_audio.h"
#include "platform/options.h"
#include "platform/save_file.h"
#include "platform/spare_store.h"
#include "platform/stage.h"
#include "platform/window.h"

namespace platform {

/// The places where the benchmark reaches into the main loop.
struct LoopHooks {
  std::function<void(Stage&)> step = &Stage::step;
  /// False ends the loop.
  std::function<bool()> frameShown = [] { return true; };
};

class Desktop {
public:
  /// Whether the save is opened, or left to another copy of the game.
  enum class Save { open, leftAlone };

  /// `hostClass` is the name under which the game asks for the exit dialog.
  /// Throws std::runtime_error, with one line for the user, if the game cannot be shown.
  Desktop(const Options& options, const std::string& musicName, const std::string& hostClass,
          Save save = Save::open);

  engine::Services services();
  SdlGraphics& graphics() { return graphics_; }

  /// Returns when the player quits. The director must have its first scene.
  void run(engine::Director& director, const LoopHooks& hooks = {});
  /// Tells the player that another copy plays on this save, and returns once they have read it.
  void showAlreadyRunning();

private:
  void handleEvents(Stage& stage);
  void warn(const SaveFile::Warning& warning);

  Heap heap_;
  Display display_;
  MixerAudio audio_;
  Window window_;
  SdlGraphics graphics_;
  Overlays overlays_;
  DesktopHost host_;
  std::optional<SaveFile> save_;
  SpareStore spareStore_;
  engine::PushService push_;
};

}  // namespace platform
