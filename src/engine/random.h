// A seeded Mersenne twister with uniform draws. The director owns the game's.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Random {
public:
  explicit Random(std::uint32_t seed);
  ~Random();

  /// Both ends included.
  int integer(int low, int high);
  /// `high` itself is never drawn.
  double real(double low, double high);

private:
  struct Twister;  // Keeps <random> out of every screen's build.
  std::unique_ptr<Twister> twister_;
};

}  // namespace engine
