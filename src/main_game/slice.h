// One sixth of a pizza or of a bonus dish, and the set that a play area draws its slices from.
#pragma once

#include <string>

#include <fmt/core.h>

namespace main_game {

struct Slice {
  int kind;
  int position;
};

struct SliceSet {
  const char* picturePattern;  ///< Takes the kind and the position.
  int firstKind;
  int lastKind;

  /// Each is the size of a whole pizza, with only its own sixth drawn.
  std::string pictureOf(Slice slice) const {
    return fmt::format(fmt::runtime(picturePattern), slice.kind, slice.position);
  }
};

}  // namespace main_game
