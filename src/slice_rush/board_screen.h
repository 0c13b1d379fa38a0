// The slice rush's play screen, for the level in globals.SRSelectedLevel: turn the pizza, drop the
// toppings, and make the slices that are ordered. It stands still beneath its failure popup.
#pragma once

#include "app/screen.h"
#include "engine/physics/shape_file.h"
#include "slice_rush/pizza_slots.h"
#include "slice_rush/topping_picker.h"

namespace slice_rush {

class Conveyor;
class OrderDisplay;
class Pizza;
class Tutorial;

class Slice_Rush : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Slice_Rush>(); }
  Slice_Rush();

private:
  void loadCombinations();
  void addControls();
  void showTutorial();
  void finishTutorial();
  void startCountdown();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  void spendChilli();
  void openLevelList();

  void sendNextTopping();
  void sendChilli();

  bool onContactBegin(engine::Body& a, engine::Body& b);
  void landTopping(int slice, int toppingId);
  void landChilli(int slice);
  void serve(int slice);
  void playCutting();

  void failIfPizzaFull();
  void openFailurePopup();
  void completeIfNoSlicesLeft();

  engine::ShapeFile shapes_{"SliceRushData.plist"};
  Combinations combinations_;
  ToppingPicker picker_{engine::randomInt};
  PizzaSlots slots_;
  bool pizzaFullAtLanding_ = false;
  int chilliCount_;

  OrderDisplay* orders_;
  Conveyor* conveyor_;
  Pizza* pizza_;
  engine::NodeRef<Tutorial> tutorial_;

  engine::Sprite* leftTouchArea_;
  engine::Sprite* rightTouchArea_;
  engine::Sprite* dropTouchArea_;
  engine::Sprite* chilliButton_;
  engine::Label* chilliLabel_;
  engine::Sprite* backButton_;
};

}  // namespace slice_rush
