// What a body in the box cutter is. Its collision mask says so; nothing ever bounces.
#pragma once

#include "engine/physics/body.h"

namespace box_cutter {

enum class Kind : std::uint8_t {
  extraSmallPiece = 0,  ///< Too small to cut: the shape file lets it touch nothing.
  blade = 2,
  wholePizza = 3,
  half = 4,
  smallPiece = 5,
  bomb = 6,
  clock = 7,
  twoX = 8,
  spent = 50,  ///< The blade passes through it.
};

inline Kind kindOf(const engine::Body& body) {
  return static_cast<Kind>(body.masks.collision);
}

inline void setKind(engine::Body& body, Kind kind) {
  const std::uint32_t category = kind == Kind::bomb ? 3 : 2;
  body.masks = {category, static_cast<std::uint32_t>(kind), category};
}

}  // namespace box_cutter
