/*
 * Draws numbers from one seeded generator. Both kinds of draw advance it, so results depend on the
 * order of calls.
 */
#include "engine/random.h"

#include <random>

namespace engine {

struct Random::Twister : std::mt19937 {
  using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : twister_(std::make_unique<Twister>(seed)) {}

// Defined here because the unique_ptr can only delete a complete Twister.
Random::~Random() = default;

int Random::integer(int low, int high) {
  return std::uniform_int_distribution(low, high)(*twister_);
}

double Random::real(double low, double high) {
  return std::uniform_real_distribution(low, high)(*twister_);
}

}  // namespace engine
