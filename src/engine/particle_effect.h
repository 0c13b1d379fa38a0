// What a particle file says: one burst of small pictures. The keys of the property list are the
// names of the fields. A range is a string "{ low,high }", a colour "#rrggbbaa".
#pragma once

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/time.h"

namespace engine {

class Plist;

struct ParticleEffect {
  /// Each particle draws its own value.
  struct Range {
    double low;
    double high;
  };

  static ParticleEffect read(const Plist& file);

  std::vector<PicturePtr> pictures;  ///< Each particle shows one of them.
  bool additive;
  int count;
  Seconds duration;  ///< Over which they are born; with 0, all at once.
  Range life;        ///< Seconds.
  Range direction;   ///< Degrees clockwise from straight up.
  Range radius;      ///< How far along its direction a particle is born.
  Range speed;
  Vec2 gravity;
  double drag;  ///< The speed falls by e to the power of this each second.
  Range startSize;
  Range endSize;
  Range spin;  ///< Degrees a second.
  Color startColor;
  Color endColor;  ///< Its opacity is reached late, so that crumbs stay solid for most of the way.
};

}  // namespace engine
