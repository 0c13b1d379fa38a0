// One attempt at the level in globals.PHLevelOpen. Every tap throws a cutter; breaking all the
// pizzas wins, and a miss or a bomb loses. Both endings lead to the result screen.
#pragma once

#include "app/screen.h"
#include "cutter_throw/cutters.h"
#include "cutter_throw/targets.h"

namespace cutter_throw {

class Pizza_Hit_PlayArea : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<Pizza_Hit_PlayArea>(); }
  Pizza_Hit_PlayArea();

private:
  /// A cutter has touched a pizza, and the hit test has yet to act on it.
  struct Hit {
    engine::NodeRef<Node> cutter;
    Pizza* pizza;
  };

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  bool onContactBegin(engine::Body& a, engine::Body& b);

  /// The hit test: acts on one hit a frame.
  void breakNextHit();
  void setOffPizzaBomb(const Pizza& pizzaBomb);
  void breakPizza(Pizza& pizza, Pizza::Cause cause);
  void winIfAllBroken();

  /// The miss test.
  void failIfMissed();
  void explodeBomb(Node& bomb);
  void fail();
  void openResultAsLoss();
  void goToLevelGrid();

  bool isDecided() const { return isGameOver_ || targets_.areAllBroken(); }

  int levelNumber_;
  engine::ShapeFile shapes_{"Pizza_Broken_Hit.plist"};
  engine::Sprite* backgroundSprite_;
  engine::Sprite* missSensor_;
  engine::Sprite* scoreBoard_;
  engine::Label* scoreLabel_;
  engine::Sprite* backButton_;
  Targets targets_;
  Cutters cutters_;
  std::vector<Hit> hits_;
  bool isGameOver_ = false;
};

}  // namespace cutter_throw
