/*
 * Answers the game's requests to its host by way of SDL, a browser function passed in and a log
 * stream. A link that is refused or cannot be opened leaves a warning in the log, while a missing
 * haptic device or an unknown static call is passed over in silence.
 */
#include "platform/desktop_host.h"

#include <cstdlib>
#include <ostream>
#include <utility>

#include <SDL.h>

namespace platform {

namespace {

bool isWebAddress(const std::string& url) {
  const auto startsWith = [&](std::string_view scheme) {
    return url.size() > scheme.size() &&
           SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace

bool openInBrowser(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

DesktopHost::DesktopHost(std::string className, std::function<void()> showExitDialog,
                         std::ostream& log, std::function<bool(const std::string&)> browser)
    : className_(std::move(className)),
      showExitDialog_(std::move(showExitDialog)),
      log_(log),
      browser_(std::move(browser)),
      haptic_(nullptr, SDL_HapticClose) {}

DesktopHost::~DesktopHost() {
  // The device has to be closed while its subsystem still runs.
  haptic_.reset();
  if (hapticsStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void DesktopHost::openUrl(const std::string& url) {
  if (!isWebAddress(url))
    log(engine::LogLevel::warning, "not opening \"" + url + "\": it is not an http or https link");
  else if (!browser_(url))
    log(engine::LogLevel::warning, "cannot start a browser for " + url);
}

// The search is made only once: if it finds nothing, later calls do nothing, even when a device
// has been plugged in since.
void DesktopHost::vibrate(double seconds) {
  // Looking through the input devices is slow, so start-up does not pay for it.
  if (!std::exchange(lookedForHaptics_, true)) findHapticDevice();
  constexpr float strength = 0.75F;
  if (haptic_) SDL_HapticRumblePlay(haptic_.get(), strength, static_cast<Uint32>(seconds * 1000));
}

void DesktopHost::callStatic(const std::string& className, const std::string& method,
                             const std::string& signature) {
  if (className == className_ && method == "exitpopup" && signature == "()V") showExitDialog_();
}

void DesktopHost::log(engine::LogLevel level, const std::string& line) {
  if (level == engine::LogLevel::debug && !std::getenv(debugVariable)) return;
  // Joined into one string before it is written, and flushed so that the line is out even if the
  // game dies next.
  log_ << "cindrelmo: " + line + '\n' << std::flush;
}

void DesktopHost::findHapticDevice() {
  hapticsStarted_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  // Keeps the first device that opens and can rumble; one that cannot is closed again and the
  // search goes on.
  for (int n = 0; hapticsStarted_ && !haptic_ && n < SDL_NumHaptics(); ++n) {
    haptic_.reset(SDL_HapticOpen(n));
    if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
  }
}

}  // namespace platform
