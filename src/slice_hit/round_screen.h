// One round: each tap throws a slice at the turning plate, until enough have stuck or one touches
// another slice or the hurdle. A won round gives way to the next, a lost one to the level-over
// screen.
#pragma once

#include "app/screen.h"
#include "engine/particle_system.h"
#include "engine/physics/shape_file.h"
#include "slice_hit/difficulty.h"
#include "slice_hit/slice_tally.h"

namespace slice_hit {

class CrustwedgeHit : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<CrustwedgeHit>(); }
  CrustwedgeHit();

private:
  void addHurdle();
  /// Hangs by its tip, and has its body.
  engine::Sprite* addSlice(Node& parent);
  std::string slicePicture(int design) const;

  void turnPlate();
  void turnHurdle();
  void applySliceDesign();

  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  void openPausePopup();

  void throwSlice();
  void stickIfOverPlate();
  void stickNewestSlice();
  void countStuckSlice();
  bool onContactBegin(const engine::Body& second);

  void startNextRound();
  void openLevelOver();
  void goHome();

  struct Slice {
    engine::Sprite* picture;
    /// It has failed the round, and no further contact counts while it is the newest.
    bool crashed = false;
  };

  Difficulty difficulty_;
  engine::ShapeFile shapes_{"CrustwedgeHit.plist"};

  engine::Sprite* plateImage_;
  engine::Sprite* hurdleImage_ = nullptr;
  engine::Sprite* backButton_;
  engine::Sprite* pauseButton_;
  engine::Sprite* waitingSlice_;
  SliceTally* tally_;
  engine::ParticleSystem* blastEffect_;

  /// One for each throw: the flying slice, and once that has stuck, its copy on the plate.
  std::vector<Slice> slices_;
  bool roundFailed_ = false;
};

}  // namespace slice_hit
