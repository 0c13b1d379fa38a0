// The fixture of every test that plays the game. Its save already holds the first-launch defaults,
// and the test fails if any screen read a file after it was built.
#pragma once

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/routes.h"
#include "engine/director.h"
#include "harness/harness.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

MATCHER_P2(IsNear, point, tolerance, "") {
  return (arg - point).length() <= tolerance;
}

class GameTest : public testing::Test {
protected:
  explicit GameTest(harness::Options options = {}) : game(std::move(options)) {
    game.writeFirstLaunchDefaults();
  }
  ~GameTest() override { EXPECT_THAT(game.filesReadDuringPlay(), testing::IsEmpty()); }

  /// Launches the game straight into the hub, and waits until it takes input.
  void startAtHub() {
    game.startAt([] { return app::routes().hub(); });
    game.wait(1.0);
  }

  harness::Harness game;
};
