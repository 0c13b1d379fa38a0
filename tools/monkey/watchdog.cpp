#include "monkey/watchdog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "app/save_keys.h"
#include "engine/director.h"

namespace monkey {

using namespace engine;

namespace {

/// The longest rightful spell without input is the splash's, of three seconds; the way from the hub
/// through a loading screen takes 2.9 s. A board that is handed back with input off, and takes a
/// touch again only when its next piece lands by itself, is dead for about five.
constexpr Seconds longestWithoutInput = 4;
constexpr Seconds longestOnOneScreen = 15 * 60;
constexpr int mostScenes = 2;
constexpr std::size_t mostNodes = 400;
constexpr int stepsBetweenInspections = 10;

/// Saved progress, which play only adds to.
struct Progress {
  const app::IntKey* key;
  /// By one win at a time. A best round may leap: a run goes on after a video or the back key.
  bool isByOne;
};
constexpr std::array progressKeys{
    Progress{&app::keys::TotalLevelOpen, true}, Progress{&app::keys::UserWinning, true},
    Progress{&app::keys::PHLevelOpen, true}, Progress{&app::keys::SRSelectedLevel, true},
    Progress{&app::keys::PizzaHitLevel, false}};

void require(bool condition, const std::string& fault) {
  if (!condition) throw std::runtime_error(fault);
}

template <class T>
void mixInto(std::size_t& fingerprint, const T& value) {
  fingerprint = fingerprint * 1'000'003 + std::hash<T>()(value);
}

/// Draws nothing, but takes the fingerprint of a frame and refuses a point that is not a number.
class FingerprintCanvas : public Canvas {
public:
  explicit FingerprintCanvas(std::size_t& fingerprint) : fingerprint_(fingerprint) {}

  void drawTexture(Texture&, const Transform& placement, Color tint) override {
    note(placement({0, 0}));
    note(placement({1, 1}));
    mixInto(fingerprint_, tint.a);
  }
  void drawTriangles(Texture*, std::span<const Vertex> vertices, Blend) override {
    for (const Vertex& vertex : vertices) note(vertex.position);
  }
  void setClip(const std::optional<Rect>&) override {}
  void drawMasked(std::span<const Vec2>, const std::function<void()>& draw) override { draw(); }

private:
  void note(Vec2 point) {
    if (!std::isfinite(point.x + point.y)) throw std::runtime_error("something is drawn nowhere");
    mixInto(fingerprint_, point.x);
    mixInto(fingerprint_, point.y);
  }

  std::size_t& fingerprint_;
};

}  // namespace

void Watchdog::check() {
  Director& director = game_.director();
  ++steps_;
  const Seconds withoutInput = time() - lastInput_;
  const bool hadInput = withoutInput < 1.5 * stepTime;
  if (director.acceptsInput()) {
    if (!hadInput) {
      Seconds& longest = longestSpells_[spellScreen_];
      longest = std::max(longest, withoutInput);
    }
    lastInput_ = time();
  } else if (hadInput) {
    spellScreen_ = game_.screen();
  }
  // Every step, or a spell just over the limit could end between two inspections.
  require(time() - lastInput_ <= longestWithoutInput,
          fmt::format("input stays off, since {:.2f} s on {}", lastInput_, spellScreen_));

  const bool arrived = scene_.get() != &director.runningScene();
  if (arrived) {
    scene_ = &director.runningScene();
    arrival_ = time();
    ++visitCount_;
  }
  if (arrived || steps_ % stepsBetweenInspections == 0) inspect();
}

void Watchdog::inspect() {
  require(timeOnScreen() <= longestOnOneScreen, "no way leads on");
  require(game_.director().sceneCount() <= mostScenes, "the stack of scenes grows");
  require(game_.nodeCount() <= mostNodes, "the scene grows");
  checkProgress();
  const auto& lateReads = game_.filesReadDuringPlay();
  if (!lateReads.empty()) throw std::runtime_error(lateReads.front() + " was read during play");

  for (const std::string& screen : game_.openScreens()) {
    if (std::exchange(lastVisit_[screen], visitCount_) != visitCount_) ++visits_[screen];
  }

  FingerprintCanvas canvas(fingerprint_);
  game_.director().render(canvas);
  for (const std::string& sound : game_.takeSoundNames()) mixInto(fingerprint_, sound);
  for (const std::string& call : game_.takeHostCalls()) mixInto(fingerprint_, call);
  game_.host().lines.clear();
}

void Watchdog::checkProgress() {
  for (const auto& [key, isByOne] : progressKeys) {
    const int now = key->inRange(game_.store().readInt(key->name));
    const int before = std::exchange(progress_.try_emplace(key->name, now).first->second, now);
    require(now >= before, fmt::format("{} fell from {} to {}", key->name, before, now));
    require(!isByOne || now <= before + 1,
            fmt::format("{} rose from {} to {} at once", key->name, before, now));
  }
}

}  // namespace monkey
