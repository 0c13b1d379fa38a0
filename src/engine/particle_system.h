// A node that plays the burst of a particle file. It is built stopped and parked, and shows nothing
// until it is started. Its scale scales the whole burst.
#pragma once

#include "engine/node.h"
#include "engine/particle_effect.h"

namespace engine {

class ParticleSystem : public Node {
public:
  explicit ParticleSystem(const std::string& fileName, double scale = 1, int z = 0);
  explicit ParticleSystem(ParticleEffect effect, double scale = 1, int z = 0);

  /// Moves the system and plays its burst from the start.
  void restartAt(Vec2 position);
  std::size_t particleCount() const { return particles_.size(); }

  void draw(Canvas& canvas, const Transform& toWindow) override;

private:
  struct Particle {
    const Picture* picture;
    Vec2 position;
    Vec2 velocity;
    double startSize;
    double endSize;
    double rotation;
    double spin;
    Seconds life;
    Seconds age = 0;
  };

  void advance();
  Particle newParticle() const;

  ParticleEffect effect_;
  std::vector<Particle> particles_;
  Seconds elapsed_ = 0;
  int born_ = 0;
};

}  // namespace engine
