// What a level and a bonus dish have in common: the pan and its slice, the tray, the clock, the
// coins, the rotate tool and the pause. XQ_PlayArea and Bonus_PlayArea add targets and an ending.
#pragma once

#include "app/screen.h"
#include "main_game/slice.h"

namespace main_game {

class Countdown;
class Plate;
class Purse;
class Tool;
class Tray;

/// A new play area like the last one: the same level or bonus dish, from its start.
engine::ScenePtr replayScene();

class PlayArea : public app::Screen {
public:
  /// For the pause popup.
  virtual void resume();

protected:
  struct Setup {
    engine::Seconds duration;
    SliceSet slices;
    int rotatePrice;
  };

  explicit PlayArea(const Setup& setup);

  /// Counts a finished pizza against the targets.
  virtual void countPizza(int kind) = 0;
  /// Leaves by the back button or the back key.
  virtual void goBack() = 0;
  /// A touch has ended on this plate.
  virtual void onPlateTapped(Plate& plate);

  /// The first of a win and a time-up to ask gets true, and input goes off.
  bool claimEnding();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;

  Countdown& countdown() const { return *countdown_; }
  Tray& tray() const { return *tray_; }
  Purse& purse() const { return *purse_; }

private:
  void addBoard();
  void addRotateTool(int price);

  void readyNextSlice();
  void drawSlice();
  void showInPan(Slice slice);
  void sendSliceTo(Plate& plate);
  void landSlice(Plate& plate);
  void servePizzaIfFull(Plate& plate);
  void earnForSlice(engine::Vec2 point, int coins);
  void earnForPizza(engine::Vec2 point, int coins);

  void onRotateToolTouched();
  void armRotateTool(bool armed);
  void turnSlice();
  void showRotateHint();
  void hideRotateHint();

  void pause();
  void onTimeUp();

  SliceSet slices_;
  Slice slice_{};
  engine::Vec2 touchBeganPoint_;
  bool paused_ = false;
  bool ended_ = false;

  Countdown* countdown_;
  engine::Sprite* pauseButton_;
  engine::Sprite* backButton_;
  Purse* purse_;
  Tray* tray_ = nullptr;
  engine::Sprite* pan_ = nullptr;
  engine::Sprite* rotateGrid_ = nullptr;
  engine::Sprite* panSlice_ = nullptr;
  Tool* rotateTool_ = nullptr;
};

}  // namespace main_game
