// The desktop as the game's host: the browser, a haptic device, the log and the exit dialog.
// The desktop owns it.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/services.h"

struct _SDL_Haptic;

namespace platform {

/// Hands a URL to the system's browser; false if it cannot be started.
bool openInBrowser(const std::string& url);

class DesktopHost : public engine::Host {
public:
  /// Debug lines are logged only while this environment variable is set.
  static constexpr const char* debugVariable = "CINDRELMO_DEBUG";

  /// `className` is the name under which the game finds this host's methods.
  DesktopHost(std::string className, std::function<void()> showExitDialog, std::ostream& log,
              std::function<bool(const std::string&)> browser = openInBrowser);
  ~DesktopHost() override;

  /// Refuses anything but http and https.
  void openUrl(const std::string& url) override;
  void vibrate(double seconds) override;
  void callStatic(const std::string& className, const std::string& method,
                  const std::string& signature) override;
  void log(engine::LogLevel level, const std::string& line) override;

private:
  void findHapticDevice();

  std::string className_;
  std::function<void()> showExitDialog_;
  std::ostream& log_;
  std::function<bool(const std::string&)> browser_;
  bool lookedForHaptics_ = false;
  bool hapticsStarted_ = false;
  std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> haptic_;
};

}  // namespace platform
