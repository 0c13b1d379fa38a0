/*
 * Plays one burst of particles. restartAt empties the system and has advance called every frame;
 * advance gives birth to particles, moves them and removes the old, and draw turns the rest into
 * textured triangles. born_ counts on when particles die, so advance can tell a gap between births
 * from the end of the burst, when it cancels itself. Positions are in the node's own space, so
 * flying particles move along with the node.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/plist.h"

namespace engine {
namespace {

// `t` is the share of life used up. At 0.5 the colours are mixed half and half, but an opacity
// going from 255 to 0 has gone only a quarter of the way, to 191.
Color colorAt(const ParticleEffect& effect, double t) {
  const auto mix = [](std::uint8_t from, std::uint8_t to, double share) {
    return static_cast<std::uint8_t>(lerp(from, to, share));
  };
  const Color from = effect.startColor;
  const Color to = effect.endColor;
  return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t),
          mix(from.a, to.a, t * t)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& fileName, double scale, int z)
    : ParticleSystem(ParticleEffect::read(Plist::load(fileName)), scale, z) {}

ParticleSystem::ParticleSystem(ParticleEffect effect, double scale, int z)
    : effect_(std::move(effect)) {
  park();
  setScale({scale, scale});
  setZOrder(z);
}

void ParticleSystem::restartAt(Vec2 position) {
  setPosition(position);
  particles_.clear();
  elapsed_ = 0;
  born_ = 0;
  everyFrame(&ParticleSystem::advance);
}

void ParticleSystem::advance() {
  elapsed_ += stepTime;
  // Testing first avoids dividing by a duration of 0. With 30 particles over 2 seconds, 0.5
  // seconds give 0.25 * 30 = 7.5, so the loop stops at 8 born.
  const double share = elapsed_ >= effect_.duration ? 1 : elapsed_ / effect_.duration;
  for (; born_ < share * effect_.count; ++born_) particles_.push_back(newParticle());

  const double kept = std::exp(-effect_.drag * stepTime);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + effect_.gravity * stepTime;
    particle.position += particle.velocity * stepTime;
    particle.rotation += particle.spin * stepTime;
    particle.age += stepTime;
  }
  // Done before draw, this keeps age / life below 1 there, and a life of 0 never reaches that
  // division.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (particles_.empty() && born_ == effect_.count) cancel(&ParticleSystem::advance);
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  Random& random = director().effectsRandom();
  const auto within = [&](ParticleEffect::Range range) {
    return random.real(range.low, range.high);
  };
  const Vec2 heading = Vec2{0, 1}.rotated(within(effect_.direction));
  // Needs at least one picture. The particle keeps a bare pointer, valid because effect_ holds the
  // picture.
  const int lastPicture = static_cast<int>(effect_.pictures.size()) - 1;
  return {.picture = effect_.pictures[random.integer(0, lastPicture)].get(),
          .position = heading * within(effect_.radius),
          .velocity = heading * within(effect_.speed),
          .startSize = within(effect_.startSize),
          .endSize = within(effect_.endSize),
          .rotation = random.real(0, 360),
          .spin = within(effect_.spin),
          .life = within(effect_.life)};
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWindow) {
  std::vector<Vertex> triangles;
  for (const PicturePtr& picture : effect_.pictures) {
    triangles.clear();
    for (const Particle& particle : particles_) {
      if (particle.picture != picture.get()) continue;
      const double t = particle.age / particle.life;
      const double width = lerp(particle.startSize, particle.endSize, t);
      // Read from the right: a unit square about its centre is scaled, turned, then moved. A 40 by
      // 20 picture at width 10 gets the factor 0.25 and measures 10 by 5.
      const Transform placement = toWindow * Transform::translation(particle.position) *
                                  Transform::rotation(particle.rotation) *
                                  Transform::scaling(picture->size * (width / picture->size.x));
      const Color color = colorAt(effect_, t);
      for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        triangles.push_back({placement(uv - Vec2{0.5, 0.5}), uv, color});
      }
    }
    if (triangles.empty()) continue;
    canvas.drawTriangles(picture->texture.get(), triangles,
                         effect_.additive ? Blend::additive : Blend::normal);
  }
}

}  // namespace engine
