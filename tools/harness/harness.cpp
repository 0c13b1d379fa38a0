/*
 * Runs the whole application against recorded sound and host calls and scripted ads, with time
 * moved by hand one step after another. The device part holds what survives a restart, such as the
 * save and the noted host calls, and the run part holds the application, made anew at each start.
 * Waiting is repeated stepping, and each step answers pending ads, advances the director and then
 * tells the hook. Calls that need the director throw if there is no run.
 */
#include "harness/harness.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>
#include <fmt/core.h>

#include "app/application.h"
#include "app/screen.h"
#include "harness/temporary_folder.h"
#include "platform/folders.h"
#include "platform/graphics/offscreen_window.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/save_file.h"
#include "screens/all_routes.h"

namespace harness {

using namespace engine;

namespace {

/// Text that has moved is sharpened once it has stood still for this many frames.
constexpr int framesToSettle = 5;

std::string className(const Node& node) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view qualified = name.get();
  // Without a colon rfind gives npos, and adding one wraps to 0, so the whole name is kept;
  // app::Screen gives Screen.
  return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace

void Touch::sendTo(Director& director) const {
  if (kind == down) director.touchBegan(point);
  if (kind == move) director.touchMoved(point);
  if (kind == up) director.touchEnded(point);
}

/// What outlasts a run of the program.
struct Harness::Device {
  explicit Device(const std::string& saveFolder)
      : folder(saveFolder.empty() ? temporary.emplace().path().string() : saveFolder) {
    openSave();
  }

  void openSave() {
    save.reset();
    save.emplace(folder, [](const auto& warning) { fmt::print(stderr, "{}\n", warning.line); });
  }

  // Must stay above the folder, whose initialiser emplaces into it.
  std::optional<TemporaryFolder> temporary;
  std::filesystem::path folder;
  std::optional<platform::SaveFile> save;
  std::optional<platform::OffscreenWindow> window;
  // Below the window, so that it is destroyed first, while the window it may be attached to still
  // exists.
  platform::SdlGraphics graphics{platform::assetFolder()};
  RecordingAudio audio;
  RecordingHost host;
  ScriptedAds ads{host};
  PushService push;
};

struct Harness::Run {
  Run(Device& device, const Options& options, app::Routes routes)
      : application(
            {device.graphics, device.audio, *device.save, device.host, device.ads, device.push},
            platform::assetFolder(), options.seed, std::move(routes), options.settings) {}

  app::Application application;
};

Harness::Harness(Options options)
    : options_(std::move(options)), device_(std::make_unique<Device>(options_.saveFolder)) {}

// Defined here because the unique pointers need Device and Run complete; the run goes first, being
// declared last.
Harness::~Harness() = default;

void Harness::start() {
  startAt(screens::allRoutes().splash);
}

void Harness::startAt(const SceneFactory& firstScene) {
  // The old run must end before the save and the audio it was built on are replaced.
  run_.reset();
  device_->openSave();
  device_->audio = {};

  app::Routes routes = screens::allRoutes();
  routes.splash = firstScene;
  auto run = std::make_unique<Run>(*device_, options_, std::move(routes));
  Director& running = run->application.director();
  // Reads while a scene is being built are expected; any other read is noted, and the list carries
  // over restarts.
  running.assets().onRead = [this, &running](const std::string& name) {
    if (!running.isBuildingScene()) lateReads_.push_back(name);
  };
  run->application.launch();
  // Set only after a launch that did not throw, so the harness never holds a half-started run.
  run_ = std::move(run);
}

bool Harness::isStarted() const {
  return run_ != nullptr;
}

void Harness::writeFirstLaunchDefaults() {
  startAt([] { return std::make_unique<Scene>(); });
  run_.reset();
}

void Harness::step() {
  // Answering first means that a video asked for in one step is reported at the start of the next.
  device_->ads.answerRequests();
  director().step();
  if (onStep) onStep();
}

void Harness::wait(Seconds time) {
  // Rounds to whole steps, so a product of 59.999 still makes 60.
  for (long steps = std::lround(time * stepsPerSecond); steps > 0; --steps) step();
}

bool Harness::waitUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is tried before the first step and after the last, so a limit of zero is one
  // test without a step.
  for (int steps = stepsIn(limit); !condition(); --steps) {
    if (steps == 0) return false;
    step();
  }
  return true;
}

bool Harness::waitFor(const std::string& screenName, Seconds limit) {
  return waitUntil([&] { return director().acceptsInput() && screen() == screenName; }, limit);
}

void Harness::touch(const Touch& event) {
  if (onTouch) onTouch(event);
  event.sendTo(director());
}

void Harness::down(Vec2 point) {
  touch({Touch::down, point});
}

void Harness::move(Vec2 point) {
  touch({Touch::move, point});
}

void Harness::up(Vec2 point) {
  touch({Touch::up, point});
}

void Harness::tap(Vec2 point) {
  down(point);
  step();
  up(point);
}

void Harness::wheel(Vec2 point, double notchesUp) {
  // Goes past touch, so onTouch does not hear of it.
  director().wheelTurned(point, notchesUp);
}

void Harness::back() {
  director().keyReleased(KeyCode::back);
}

void Harness::type(const std::string& text) {
  director().textTyped(text);
}

void Harness::backspace() {
  director().keyReleased(KeyCode::backspace);
}

void Harness::enter() {
  director().keyReleased(KeyCode::enter);
}

std::string Harness::screen() const {
  const auto& children = director().runningScene().children();
  return children.empty() ? "" : className(*children.front());
}

std::vector<std::string> Harness::openScreens() const {
  std::vector<Node*> nodes;
  director().runningScene().collect(nodes);
  std::vector<std::string> names;
  for (const Node* node : nodes) {
    if (dynamic_cast<const app::Screen*>(node)) names.push_back(className(*node));
  }
  return names;
}

View Harness::view() const {
  return View::of(director().runningScene());
}

void Harness::shot(const std::string& pngFile) {
  if (!device_->window) {
    device_->graphics.attach(device_->window.emplace(options_.width, options_.height).get());
  }
  for (int frame = 0; frame < framesToSettle; ++frame) {
    // Draws the same moment again and again: the clock is not stepped here.
    device_->graphics.drawFrame([this](Canvas& canvas) { director().render(canvas); });
  }
  device_->graphics.savePng(pngFile);
}

std::vector<Sound> Harness::takeSounds() {
  return std::exchange(device_->audio.effects, {});
}

std::vector<std::string> Harness::takeSoundNames() {
  std::vector<std::string> names;
  for (Sound& sound : takeSounds()) names.push_back(std::move(sound.name));
  return names;
}

std::vector<std::string> Harness::takeHostCalls() {
  return std::exchange(device_->host.calls, {});
}

Director& Harness::director() const {
  if (!run_) throw std::logic_error("the game has not been started");
  return run_->application.director();
}

Store& Harness::store() {
  // Works before a start too, but each start makes a new save object, so a reference must not be
  // kept across one.
  return *device_->save;
}

const platform::SaveFile& Harness::saveFile() const {
  return *device_->save;
}

RecordingAudio& Harness::audio() {
  return device_->audio;
}

RecordingHost& Harness::host() {
  return device_->host;
}

ScriptedAds& Harness::ads() {
  return device_->ads;
}

std::size_t Harness::nodeCount() const {
  std::vector<Node*> nodes;
  director().runningScene().collect(nodes);
  return nodes.size();
}

}  // namespace harness
