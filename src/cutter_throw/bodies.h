// The kinds of body in the cutter throw. The collision mask alone tells them apart.
#pragma once

#include "engine/node.h"
#include "engine/physics/body.h"

namespace cutter_throw {

inline constexpr engine::Masks pizzaMasks{2, 1, 2};
inline constexpr engine::Masks cutterMasks{2, 2, 2};
inline constexpr engine::Masks bombMasks{2, 3, 2};
inline constexpr engine::Masks pieceMasks{5, 5, 5};

inline bool isKind(const engine::Body& body, const engine::Masks& kind) {
  return body.masks.collision == kind.collision;
}

/// Gives the node a round body that only its actions move.
inline void setFloatingCircle(engine::Node& node, double radius, const engine::Masks& masks) {
  engine::Body& body = node.setBody(engine::Body::circle(radius));
  body.affectedByGravity = false;
  body.masks = masks;
}

}  // namespace cutter_throw
