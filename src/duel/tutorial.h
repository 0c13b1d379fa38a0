// The two pages that teach the duel before the first one: a small mock board on which a hand makes
// the same move every three seconds. Nothing on it can be dragged, and the back key does nothing.
#pragma once

#include "app/screen.h"
#include "duel/plate.h"
#include "engine/particle_system.h"

namespace duel {

struct Lesson;

class TutorialPage : public app::Screen {
protected:
  explicit TutorialPage(const Lesson& lesson);

private:
  void addDuellist(double barY, int score, const char* photo, double photoY, const char* name);
  void showMove();
  void onTouchesEnded(engine::Vec2 touchPoint) override;

  const Lesson& lesson_;
  engine::Sprite* back_ = nullptr;
  engine::Sprite* next_;
  engine::Sprite* hand_;
  /// What the hand carries, and the slots of the plate it goes to.
  engine::Sprite* piece_;
  Sixths targetSlots_;
  engine::ParticleSystem* emitter_;
};

/// A slice completes a pizza.
class MP_Tutorial : public TutorialPage {
public:
  static engine::ScenePtr createScene() { return sceneOf<MP_Tutorial>(); }
  MP_Tutorial();
};

/// The germ spoils one of the computer's.
class MP_Tutorial2 : public TutorialPage {
public:
  static engine::ScenePtr createScene() { return sceneOf<MP_Tutorial2>(); }
  MP_Tutorial2();
};

}  // namespace duel
