/*
 * Turns each written note into presses and releases in seconds, one player after another, and then
 * sorts them all by time. Every random draw comes from one generator with a fixed seed, so
 * changing the order of the notes or the number of draws shifts the timing and force of whatever
 * follows.
 */
#include "bake/sound/performance.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bake::sound {
namespace {

constexpr double tremoloStrokeSeconds = 0.072;
constexpr double mostLateSeconds = 0.006;
/// Always longer than the lateness, so that a release never cuts off the same key's next press.
constexpr double breathSeconds = 0.012;

// A bar is six eighths: a note on 6 gains 6, one on 9, halfway through its bar, gains 2, and one
// on 7 loses 5.
double stress(const Note& note) {
  const double inBar = std::fmod(note.start, 6);
  const double metre = inBar == 0 ? 6 : inBar == 3 ? 2 : -5;
  return metre + (note.accent ? 12 : 0);
}

}  // namespace

std::vector<KeyEvent> perform(const Score& score) {
  std::vector<KeyEvent> events;
  std::mt19937 random;
  const auto chance = [&] { return static_cast<double>(random()) / std::mt19937::max(); };

  for (int player = 0; player < std::ssize(score.players); ++player) {
    for (const Note& note : score.players[player].notes) {
      const auto strike = [&](double start, double seconds, double velocity) {
        const double pressed = start + chance() * mostLateSeconds;
        // At least 1, because a velocity of 0 would be a release.
        const int force = std::clamp(static_cast<int>(velocity + chance() * 8 - 4), 1, 127);
        // The release counts from the written start, not the late press, so holding for at least
        // the greatest lateness keeps it from coming before the press.
        const double held = std::max(seconds - breathSeconds, mostLateSeconds);
        events.push_back({pressed, player, note.key, force});
        events.push_back({start + held, player, note.key, 0});
      };
      const double start = note.start * score.secondsPerEighth;
      const double seconds = note.length * score.secondsPerEighth * (note.staccato ? 0.6 : 1);
      // Half a second gives 6 strokes of about 0.083 s.
      const int strokes =
          note.tremolo ? std::max(2, static_cast<int>(seconds / tremoloStrokeSeconds)) : 1;
      const double stroke = seconds / strokes;
      strike(start, stroke, note.velocity + stress(note));
      for (int i = 1; i < strokes; ++i) {
        // Up-strokes are lighter, and a long note blooms in its middle.
        const double bloom = 8 * std::sin(3.0 * i / strokes);
        strike(start + i * stroke, stroke, note.velocity + bloom - (i % 2 == 1 ? 20 : 11));
      }
    }
  }
  std::ranges::stable_sort(events, {}, &KeyEvent::seconds);
  return events;
}

}  // namespace bake::sound
