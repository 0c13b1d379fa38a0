#include "players/slice_hit_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace slice_hit {

using namespace engine;
using harness::View;

namespace {

constexpr Seconds patience = 180;
constexpr Vec2 thumb{600, 150};

// What a player learns of a throw, in frames after the tap.
constexpr int reachesSlices = 16;
constexpr int lands = 30;
constexpr int plateAtRest = 42;
/// Until a new round takes taps.
constexpr int roundSettles = 60;
constexpr int choosyFor = 900;

/// True if something that turns from `from` to `to` degrees passes straight below the plate's
/// centre.
bool crossesThrow(double from, double to) {
  return std::floor(from / 360) != std::floor(to / 360);
}

/// The round as it is seen in one frame. Angles are clockwise from straight down.
struct Table {
  Table(const View& view, double plateSpeed) : speed(plateSpeed) {
    const auto slices = view.pictures("SH_Pizza_");
    sliceWidth = slices.back().image.starts_with("SH_Pizza_Small") ? 20 : 26;
    // The last one drawn is the slice in the hand.
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) stuck.push_back(slices[i].rotation);

    for (const auto& hurdle : view.pictures("SH_Hardles_")) {
      const int count = hurdle.image == "SH_Hardles_2.png" ? 2 : 3;
      hazardReach = count == 2 ? 24 : 18;
      for (int i = 0; i < count; ++i) hazards.push_back(hurdle.rotation + 180 + 360.0 * i / count);
    }
  }

  bool missesSlices(int wait) const {
    constexpr double margin = 2;
    return std::ranges::none_of(stuck, [&](double angle) {
      return crossesThrow(angle + speed * (wait + reachesSlices) - sliceWidth / 2,
                          angle + speed * (wait + lands) + sliceWidth + margin);
    });
  }

  /// The hurdle may turn round at any moment, so both of its speeds are allowed for.
  bool missesHurdle(int wait) const {
    return std::ranges::none_of(hazards, [&](double angle) {
      return crossesThrow(angle - 0.6 * (wait + lands) - hazardReach,
                          angle + 1.2 * (wait + lands) + hazardReach);
    });
  }

  /// Now, or up to `late` frames from now.
  bool isSafe(int late) const {
    return missesSlices(0) && missesSlices(late) && missesHurdle(late);
  }
  bool wastesRoom(int late) const { return !stuck.empty() && missesSlices(late + 1); }

  bool isSureCrash(int wait) const {
    return std::ranges::any_of(stuck, [&](double angle) {
      return crossesThrow(angle + speed * (wait + lands - 1), angle + speed * (wait + lands));
    });
  }

  double speed;
  double sliceWidth;
  double hazardReach = 0;
  std::vector<double> stuck;
  std::vector<double> hazards;
};

}  // namespace

void SliceHitPlayer::act() {
  const View view = game_.view();
  const auto plates = view.pictures("SH_Plate_");
  const std::string round = plates.empty() ? "" : view.texts().front();
  if (std::exchange(roundSeen_, round) != round) {
    framesToRest_ = roundSettles;
    framesToTap_.reset();
  }
  if (plates.empty()) return;

  const double turn = plates[0].rotation - std::exchange(plateRotation_, plates[0].rotation);
  // The frame in which the plate wraps to 0 says nothing of its speed.
  if (turn >= 0) plateSpeed_ = turn;
  if (framesToRest_ > 0) {
    --framesToRest_;
  } else if (!framesToTap_ && plateSpeed_ > 0 && view.shows("SH_SliceWhite.png")) {
    const Table table(view, plateSpeed_);
    // The hurdle may guard the best place turn after turn. A slow plate has room for another.
    const bool isChoosy = ++framesWaited_ < choosyFor || plateSpeed_ > 3;
    const bool isGood = table.isSafe(2 * slack) && !(isChoosy && table.wastesRoom(2 * slack));
    if (aimsToCrash_ && !table.stuck.empty() ? table.isSureCrash(slack) : isGood) {
      framesToTap_ = slack + nerves_.integer(-slack, slack);
    }
  }

  if (framesToTap_ && (*framesToTap_)-- == 0) {
    game_.down(thumb);
    game_.up(thumb);
    framesToTap_.reset();
    framesToRest_ = plateAtRest;
    framesWaited_ = 0;
    ++throws_;
  }
}

bool SliceHitPlayer::playUntil(const std::function<bool()>& isDone) {
  // Time may have passed unwatched, and it takes a few looks to tell the plate's speed.
  framesToRest_ = std::max(framesToRest_, 2);
  return game_.waitUntil(
      [&] {
        act();
        return isDone();
      },
      patience);
}

bool SliceHitPlayer::throwSlice() {
  const int before = throws_;
  return playUntil([&] { return throws_ > before; });
}

bool SliceHitPlayer::winRound() {
  const std::string label = game_.view().texts().at(0);
  return playUntil([&] { return roundSeen_ != label; }) && !roundSeen_.empty() &&
         game_.waitFor("CrustwedgeHit");
}

bool SliceHitPlayer::loseRound() {
  aimsToCrash_ = true;
  playUntil([&] { return roundSeen_.empty(); });
  aimsToCrash_ = false;
  return game_.waitFor("SliceHit_LevelOver");
}

}  // namespace slice_hit
