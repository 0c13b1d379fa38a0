// A stretch of play on one screen, as a seed and a list of touches. A scripted player records it in
// the harness and the measured game replays it, so the player's own time is in no figure.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace bench {

struct Take {
  struct Event {
    int step;  ///< How many went before it.
    harness::Touch touch;
  };

  std::string screen;
  std::uint32_t seed = 0;
  int steps = 0;
  /// Of what is seen after the last step, to prove that the replay is the same game.
  std::size_t finalLook = 0;
  std::vector<Event> events;

  void save(const std::filesystem::path& file) const;
  /// Throws std::runtime_error.
  static Take load(const std::filesystem::path& file);
};

/// A hash of the running scene's pictures and labels, and of their places.
std::size_t lookOf(const engine::Director& director);

}  // namespace bench
