// The real game with no display, on a clock that moves only when told to. The tests and the driver
// both play through it. There is one at a time. Points are in the window's design space.
#pragma once

#include <functional>
#include <memory>

#include "app/build_settings.h"
#include "app/layout.h"
#include "engine/scene.h"
#include "harness/recording_services.h"
#include "harness/view.h"

namespace engine {
class Director;
}

namespace platform {
class SaveFile;
}

namespace harness {

struct Options {
  std::uint32_t seed = 1;
  /// With none, a fresh temporary one.
  std::string saveFolder;
  /// Of screenshots, in pixels.
  int width = 540;
  int height = 918;
  app::BuildSettings settings = app::BuildSettings::configured();
};

/// Where a point of a tall-layout screen is in the window.
constexpr engine::Vec2 tall(engine::Vec2 point) {
  return {point.x, app::tallLayout.lift + app::tallLayout.squeeze * point.y};
}

struct Touch {
  enum Kind { down, move, up };

  Kind kind;
  engine::Vec2 point;

  void sendTo(engine::Director& director) const;
};

class Harness {
public:
  explicit Harness(Options options = {});
  ~Harness();

  // --- Launching. Starting again is a new run of the program on the same save.

  /// From the splash.
  void start();
  /// Goes straight to a screen, after the usual start-up. The factory may set globals first.
  void startAt(const engine::SceneFactory& firstScene);
  bool isStarted() const;
  /// Makes the save look launched before, so that what is then written to it is not overwritten.
  void writeFirstLaunchDefaults();
  void setSeed(std::uint32_t seed) { options_.seed = seed; }

  // --- Time. Nothing is drawn.

  void step();
  void wait(engine::Seconds time);
  /// Steps until the condition holds; false if it still does not after `limit`.
  bool waitUntil(const std::function<bool()>& condition, engine::Seconds limit);
  /// Until that screen runs, its transition is over, and input is on.
  bool waitFor(const std::string& screenName, engine::Seconds limit = 10);

  // --- The player. Only a tap takes time: one step between its down and its up.

  void down(engine::Vec2 point);
  void move(engine::Vec2 point);
  void up(engine::Vec2 point);
  void tap(engine::Vec2 point);
  /// On the middle of the topmost such picture or label; throws if there is none.
  void tapOn(std::string_view imageOrText) { tap(view().get(imageOrText).center()); }
  /// Notches of the wheel with the pointer at `point`; up is positive, and takes no time.
  void wheel(engine::Vec2 point, double notchesUp);
  void back();
  void type(const std::string& text);
  void backspace();
  void enter();

  // --- What can be seen and heard.

  /// The class of the running screen; during a transition, of the incoming one.
  std::string screen() const;
  /// The running screen and the popups on it.
  std::vector<std::string> openScreens() const;
  View view() const;
  /// Draws the frame with the real renderer and saves it.
  void shot(const std::string& pngFile);

  /// The effects played, and the calls to the host, since each was last taken.
  std::vector<Sound> takeSounds();
  std::vector<std::string> takeSoundNames();
  std::vector<std::string> takeHostCalls();

  // --- Behind the scenes.

  engine::Director& director() const;
  engine::Store& store();
  const platform::SaveFile& saveFile() const;
  RecordingAudio& audio();
  RecordingHost& host();
  ScriptedAds& ads();
  /// In the running scene, shown or not.
  std::size_t nodeCount() const;
  /// Files read while no screen was being built. There should be none.
  const std::vector<std::string>& filesReadDuringPlay() const { return lateReads_; }
  /// Told of each touch and after each step, for a recording of the game.
  std::function<void(const Touch&)> onTouch;
  std::function<void()> onStep;

private:
  struct Device;
  struct Run;

  void touch(const Touch& event);

  Options options_;
  std::vector<std::string> lateReads_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Run> run_;
};

}  // namespace harness
