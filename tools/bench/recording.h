// The screens that are measured in play, and the scripted player of each.
#pragma once

#include "bench/take.h"

namespace bench {

struct PlayScreen {
  std::string title;
  std::string screen;
  /// Plays on, for as long as it is let.
  void (*play)(harness::Harness& game);
  /// If the screen is busy and quiet by turns, no less than one whole turn is measured.
  engine::Seconds cycle = 0;
};

const std::vector<PlayScreen>& playScreens();

/// Until the screen is left, or for a minute.
Take record(const PlayScreen& screen, std::uint32_t seed);

}  // namespace bench
