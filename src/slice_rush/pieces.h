// What the parts of the board agree on: the kinds of body, and the pictures of the toppings.
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/physics/body.h"

namespace slice_rush {

/// A body's collision mask tells what it is. A spent topping is one that a chilli has replaced.
enum Kind : std::uint32_t { sliceKind = 1, toppingKind = 2, chilliKind = 3, spentKind = 50 };

/// Every touch is reported, and nothing pushes a slice.
constexpr engine::Masks masksOf(Kind kind) {
  return {.category = 2, .collision = kind, .contactTest = 2};
}

/// The chilli's picture follows those of the toppings.
inline constexpr int chilliId = 11;

inline std::string toppingPicture(int id) {
  return fmt::format("SR_Topings_{}.png", id);
}

}  // namespace slice_rush
