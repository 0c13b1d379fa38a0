#include "players/cutter_throw_player.h"

#include <algorithm>

namespace cutter_throw {

using engine::Vec2;

namespace {

constexpr int shortestPeriod = 30;
constexpr int longestPeriod = 480;
constexpr int patience = longestPeriod + shortestPeriod;
/// A thing that moves farther than this in a frame has jumped, or is another thing.
constexpr double longestStride = 40;

constexpr Vec2 cutterStride{0, 25.6};
constexpr double ceiling = 1050;
/// Between centres: within the first even a small pizza is hit, and beyond the second no bomb is.
constexpr double sureHit = 48;
constexpr double safeDistance = 85;

/// Undoes the tall layout, so that distances are the same in every direction.
Vec2 placeOf(const harness::Seen& seen) {
  return {seen.center().x, (seen.center().y - app::tallLayout.lift) / app::tallLayout.squeeze};
}

}  // namespace

// The period is the lag at which the most frames, counted back from now, have been seen before.
void Player::Track::add(Vec2 place) {
  places.push_back(place);
  const int now = static_cast<int>(places.size()) - 1;
  const auto repeats = [&](int frame, int lag) {
    const Vec2 gap = places[frame] - places[frame - lag];
    return gap.x * gap.x + gap.y * gap.y < 2;
  };
  if (period != 0 && repeats(now, period)) return;

  period = 0;
  int longest = shortestPeriod - 1;
  for (int lag = shortestPeriod; lag <= longestPeriod; ++lag) {
    int length = 0;
    while (now - length >= lag && repeats(now - length, lag)) ++length;
    if (length > longest) {
      longest = length;
      period = lag;
    }
  }
}

Vec2 Player::Track::ahead(int frames) const {
  const std::size_t now = places.size() - 1;
  if (period != 0) return places[now - period + frames % period];
  return now == 0 ? places[now] : places[now] + (places[now] - places[now - 1]) * frames;
}

void Player::follow(std::vector<Track>& tracks, const std::vector<harness::Seen>& seen) {
  // Things keep their order on the screen; only when one comes or goes must they be told by place.
  const bool sameThings = tracks.size() == seen.size();
  std::vector<Track> next(seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const Vec2 place = placeOf(seen[i]);
    const auto leadsHere = [&](const Track& track) {
      return !track.places.empty() && (track.places.back() - place).length() < longestStride;
    };
    const auto first = tracks.begin() + (sameThings ? static_cast<std::ptrdiff_t>(i) : 0);
    const auto track = std::find_if(first, tracks.end(), leadsHere);
    if (track != tracks.end()) std::swap(next[i], *track);
    next[i].add(place);
  }
  tracks = std::move(next);
}

bool Player::hasWatchedEnough() const {
  const auto isKnown = [](const Track& track) { return track.period != 0; };
  return framesWatched_ > patience ||
         (std::ranges::all_of(pizzas_, isKnown) && std::ranges::all_of(bombs_, isKnown));
}

bool Player::wouldHit(Vec2 launcher) const {
  for (int frames = 1; (launcher + cutterStride * frames).y < ceiling; ++frames) {
    const auto anyWithin = [&](const std::vector<Track>& tracks, double distance) {
      return std::ranges::any_of(tracks, [&](const Track& track) {
        return (track.ahead(frames) - launcher - cutterStride * frames).length() < distance;
      });
    };
    if (anyWithin(bombs_, safeDistance)) return false;
    if (anyWithin(pizzas_, sureHit)) return true;
  }
  return false;
}

void Player::act() {
  const harness::View view = game_.view();
  follow(pizzas_, view.pictures("Pizza_Hit_Pizza_"));
  follow(bombs_, view.pictures("Pizza_Hit_Bomb.png"));
  ++framesWatched_;

  // One cutter at a time: the launcher is then the only one in sight.
  const std::vector<harness::Seen> cutters = view.pictures("Pizza_Hit_Cutter_");
  if (cutters.size() != 1 || !hasWatchedEnough() || !wouldHit(placeOf(cutters.front()))) return;
  game_.down(engine::windowCenter);
  game_.up(engine::windowCenter);
}

bool Player::playAttempt() {
  pizzas_.clear();
  bombs_.clear();
  framesWatched_ = 0;
  const auto isOver = [this] {
    act();
    return game_.screen() != "Pizza_Hit_PlayArea";
  };
  return game_.waitUntil(isOver, 180) && game_.waitFor("Pizza_Hit_LevelFailed") &&
         game_.view().shows("LF_Next.png");
}

int Player::playUntilWon(int limit) {
  for (int attempt = 1; attempt <= limit; ++attempt) {
    if (playAttempt()) return attempt;
    if (!game_.view().shows("PH_LF_Restart.png")) break;
    game_.tapOn("PH_LF_Restart.png");
    game_.waitFor("Pizza_Hit_PlayArea");
  }
  return 0;
}

}  // namespace cutter_throw
