// The fixture of the engine's tests: an empty scene on the harness's clock, and a diary in which
// callbacks note what happened.
#pragma once

#include <utility>

#include "engine/actions.h"
#include "support/game_test.h"

/// A picture of 72 x 76.
inline constexpr auto smallPicture = "XQ_PA_Back.png";

class EngineTest : public testing::Test {
protected:
  EngineTest() { game.startAt(emptyScene); }

  static engine::ScenePtr emptyScene() { return std::make_unique<engine::Scene>(); }
  engine::Scene& scene() const { return game.director().runningScene(); }

  void steps(int count) {
    for (int i = 0; i < count; ++i) game.step();
  }
  engine::ActionPtr note(const std::string& entry) {
    return engine::call([=, this] { diary.push_back(entry); });
  }
  std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

  std::vector<std::string> diary;
  harness::Harness game;
};
