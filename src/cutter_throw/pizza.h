// One pizza to be broken, of a random kind and size. It is a child of the play area, where it also
// puts its crumbs, its splash and its pieces. Once broken it stays there, hidden and parked.
#pragma once

#include "engine/particle_system.h"
#include "engine/physics/shape_file.h"
#include "engine/sprite.h"

namespace cutter_throw {

class Pizza : public engine::Sprite {
public:
  enum class Cause { cutter, pizzaBomb };

  static Pizza* addTo(Node& screen, engine::Vec2 position);
  explicit Pizza(int kind);

  /// 1 to 5.
  int kind() const { return kind_; }
  void setKind(int kind);
  bool isPizzaBomb() const { return isPizzaBomb_; }
  void makePizzaBomb();
  /// Ends its spin and its motion, and sets it upright.
  void halt();

  /// For the screen to preload.
  std::vector<std::string> piecePictures() const;
  bool isWhole() const { return isVisible(); }
  void breakUp(const engine::ShapeFile& shapes, Cause cause);

private:
  void scatterPieces(const engine::ShapeFile& shapes);
  void showSplash(Cause cause);

  int kind_;
  bool isPizzaBomb_ = false;
  engine::ParticleSystem* burstA_ = nullptr;
  engine::ParticleSystem* burstB_ = nullptr;
  engine::Sprite* splash_ = nullptr;
};

}  // namespace cutter_throw
