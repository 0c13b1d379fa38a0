// What the screens for a won and a lost level share: the kitchen behind them, the way their
// pictures pop in, and their count. The back key does nothing on either.
#pragma once

#include "app/screen.h"

namespace slice_rush {

class ResultScreen : public app::Screen {
protected:
  static constexpr engine::Vec2 upperButton{381, 298};
  static constexpr engine::Vec2 lowerButton{381, 183};
  static constexpr app::Press quickPress{.scale = app::upright, .time = 0.1};

  ResultScreen();

  /// It wobbles through two scales on its way to rest.
  void addTitle(const std::string& pictureName, engine::Vec2 first, engine::Vec2 second);
  engine::Sprite* addPoppingPicture(const std::string& pictureName, engine::Vec2 position);

private:
  void onKeyReleased() override { disableBackKey(); }
};

}  // namespace slice_rush
