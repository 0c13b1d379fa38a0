// How one scene gives way to the next.
#pragma once

#include "engine/time.h"

namespace engine {

class Canvas;
class Scene;

struct Transition {
  enum class Kind { cut, fade, radialWipe };

  Kind kind = Kind::cut;
  Seconds duration = 0;

  /// Draws the moment `progress`, from 0 to 1.
  void draw(Canvas& canvas, Scene& outgoing, Scene& incoming, double progress) const;
};

inline constexpr Transition noTransition;

/// Through black.
constexpr Transition fade(Seconds duration = 0.5) {
  return {Transition::Kind::fade, duration};
}

/// Uncovers the incoming scene clockwise, from twelve o'clock.
constexpr Transition radialWipe(Seconds duration) {
  return {Transition::Kind::radialWipe, duration};
}

}  // namespace engine
