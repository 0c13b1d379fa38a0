/*
 * Builds a particle effect's settings from a plist. read converts the entries, with readRange and
 * readColor handling the compound ones, then looks up the pictures and checks limits that concern
 * the effect as a whole. Each complaint is raised through fail on the entry at fault.
 */
#include "engine/particle_effect.h"

#include <charconv>

#include "engine/context.h"
#include "engine/plist.h"

namespace engine {
namespace {

constexpr int mostParticles = 2000;

ParticleEffect::Range readRange(const Plist& entry) {
  // A range is stored as a point, x being the low end and y the high. Equal ends pass and give a
  // fixed value.
  const Vec2 ends = entry.asPoint();
  if (ends.x > ends.y) entry.fail("runs backwards");
  return {ends.x, ends.y};
}

Color readColor(const Plist& entry) {
  const std::string text = entry.asString();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The length is tested first, so that indexing is valid. Parsing stops at the first character
  // that is not a hex digit, so ending short of the end means a bad one; eight digits exactly fill
  // the 32 bits.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    entry.fail("is not of the form #rrggbbaa");
  }
  // The cast keeps the lowest eight bits: for #ff800040, a shift of 16 leaves ff80, and green
  // becomes 80 in hex, or 128.
  const auto channel = [=](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

ParticleEffect ParticleEffect::read(const Plist& file) {
  ParticleEffect effect{.additive = file["additive"].asBool(),
                        .count = file["count"].asInt(1, mostParticles),
                        .duration = file["duration"].asReal(),
                        .life = readRange(file["life"]),
                        .direction = readRange(file["direction"]),
                        .radius = readRange(file["radius"]),
                        .speed = readRange(file["speed"]),
                        .gravity = file["gravity"].asPoint(),
                        .drag = file["drag"].asReal(),
                        .startSize = readRange(file["startSize"]),
                        .endSize = readRange(file["endSize"]),
                        .spin = readRange(file["spin"]),
                        .startColor = readColor(file["startColor"]),
                        .endColor = readColor(file["endColor"])};
  for (const Plist& name : file["pictures"].items()) {
    effect.pictures.push_back(assets().picture(name.asString()));
  }
  if (effect.pictures.empty()) file["pictures"].fail("is empty");
  // readRange has put the ends in order, so testing the low one covers the whole range.
  if (effect.life.low <= 0) file["life"].fail("is not above 0");
  if (effect.drag < 0) file["drag"].fail("is negative");
  return effect;
}

}  // namespace engine
