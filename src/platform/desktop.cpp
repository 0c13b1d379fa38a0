/*
 * Builds the services the engine plays on and drives them from one loop. Each pass of run waits
 * for the clock's next step, handles events, takes the steps that are due, draws and presents a
 * frame, and only then gives the save, the audio and the heap watch their turn. The stage is
 * handed the same overlays that the exit dialog, the save's warnings and the busy card use.
 */
#include "platform/desktop.h"

#include <iostream>
#include <thread>

#include <SDL.h>

#include "platform/folders.h"
#include "platform/step_clock.h"

namespace platform {

namespace {

using std::chrono::steady_clock;

/// An input method or a keyboard on the screen should come up only while a text field is open.
void setTextInput(bool on) {
  if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace

Desktop::Desktop(const Options& options, const std::string& musicName, const std::string& hostClass,
                 Save save)
    : audio_(assetFolder(), musicName),
      window_(options.size.value_or(tallestWindow(display_.room())),
              assetFolder() / "window_icon.png"),
      graphics_(assetFolder()),
      host_(
          hostClass, [this] { overlays_.showExitDialog(); }, std::cerr) {
  // Opened in the body because warn uses host_ and overlays_, which exist by now.
  if (save == Save::open)
    save_.emplace(options.saveFolder, [this](const SaveFile::Warning& warning) { warn(warning); });
  graphics_.prepareFor(window_.handle());
}

engine::Services Desktop::services() {
  engine::Store& store = save_ ? static_cast<engine::Store&>(*save_) : spareStore_;
  return {graphics_, audio_, store, host_, overlays_, push_};
}

void Desktop::run(engine::Director& director, const LoopHooks& hooks) {
  if (!graphics_.isAttached()) graphics_.attach(window_.handle());
  Stage stage(director, overlays_);
  window_.show();
  StepClock clock(steady_clock::now());

  while (!stage.isOver()) {
    if (stage.isInBackground()) {
      // Given no place to put the event, SDL leaves it in the queue for handleEvents to read.
      SDL_WaitEvent(nullptr);
      // A fresh clock, so that the time in the background is not made up for in steps.
      clock = StepClock(steady_clock::now());
    }
    std::this_thread::sleep_until(clock.nextStep());
    handleEvents(stage);
    if (stage.isInBackground()) continue;

    for (int steps = clock.takeSteps(steady_clock::now()); steps > 0; --steps) hooks.step(stage);
    setTextInput(stage.wantsText());
    graphics_.drawFrame([&](engine::Canvas& canvas) { stage.render(canvas); });
    graphics_.present();
    if (save_) save_->syncToDisk();
    audio_.poll();
    heap_.watch(director.assets().loadedPictureCount());
    if (!hooks.frameShown()) return;
  }
}

void Desktop::showAlreadyRunning() {
  engine::Director director(services(), assetFolder(), 0);
  director.runFirstScene([] { return std::make_unique<engine::Scene>(); });
  overlays_.showBusyCard();
  run(director);
}

void Desktop::handleEvents(Stage& stage) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET)
      graphics_.forgetTextures();
    stage.handle(event, window_.size());
  }
}

void Desktop::warn(const SaveFile::Warning& warning) {
  // The log gets the whole line, the notice only what precedes the first colon and space: "cannot
  // save: /a/b" shows as "cannot save". A line without them is shown whole.
  host_.log(engine::LogLevel::warning, warning.line);
  // The details are paths, too long for the window.
  overlays_.showNotice(warning.line.substr(0, warning.line.find(": ")),
                       warning.aboutSaving ? "saving" : "");
}

}  // namespace platform
