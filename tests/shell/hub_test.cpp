/*
 * Drives the hub screen with made-up touches, wheel turns and back presses, and steps its clock by
 * hand so that timing can be checked to a single step. Each test brings up the hub, acts on it,
 * and then compares what the view shows, which screen is open, and which sounds, log lines and
 * host calls came of it. The last fixture runs one test with two build settings, to cover links
 * that are set and links that are empty.
 */
#include <functional>

#include <fmt/core.h>

#include "support/game_test.h"

namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Points are in the game's own units, with y growing upwards.
constexpr Vec2 settingsIcon{712, 965};
constexpr Vec2 promotion{627, 121.2};

using Hub = GameTest;

TEST_F(Hub, EachTileOpensItsGameAndNothingElseActsDuringThePress) {
  const std::vector<std::string> games{"FitSlice_LevelScreen", "Pizza_Hit_LevelScreen",
                                       "SliceRush_LevelScreen", "CrustwedgeHit",
                                       "Pizza_Cutter_Box"};
  for (int tile = 1; tile <= 5; ++tile) {
    startAtHub();
    game.host().lines.clear();
    // Every tile shows, at least in part, without scrolling.
    const engine::Rect box = game.view().get(fmt::format("MLS_Scroll_Obj_{}.png", tile)).box;
    // A point 20 below the tile's upper edge, since the rest of a tile may be hidden.
    game.tap({box.center().x, box.top() - 20});
    game.tap(settingsIcon);
    game.back();
    // This stops just short of the change of screen, so that the single step below must bring it.
    game.wait(0.4 - 2 * engine::stepTime);
    EXPECT_EQ(game.screen(), "Main_LevelScreen");
    game.step();
    // Tiles 1 to 3 open their game directly. Tiles 4 and 5 pass through a loading screen first, so
    // for tile 4 the wait further down is what sees CrustwedgeHit.
    EXPECT_EQ(game.screen(), tile <= 3 ? games[tile - 1] : "PizzaHit_Loading");
    EXPECT_THAT(game.takeSoundNames(), ElementsAre("tap button.mp3"));
    EXPECT_THAT(game.host().lines, ElementsAre("Button clicked ENDED"));
    EXPECT_TRUE(game.waitFor(games[tile - 1]));
  }
  EXPECT_THAT(game.takeHostCalls(), IsEmpty());
}

TEST_F(Hub, TheTilesStayWholeAfterAnyDragOrWheelAndTheAwningKeepsTouchesFromThem) {
  startAtHub();
  // The corners of the tiles, lower left and upper right.
  const auto tiles = [&] {
    // Tile n fills entries 2n-2 and 2n-1, so entry 1 is the upper right of tile 1 and entry 8 the
    // lower left of tile 5.
    std::vector<Vec2> corners;
    for (int tile = 1; tile <= 5; ++tile) {
      const engine::Rect box = game.view().get(fmt::format("MLS_Scroll_Obj_{}.png", tile)).box;
      corners.insert(corners.end(), {box.origin, box.origin + box.size});
    }
    return corners;
  };
  const std::vector<Vec2> resting = tiles();
  const double awning = game.view().get("NLS_Play-Slice-Games.png").box.bottom();
  // Between the awning and the floor of the list: the top of tile 1 and the foot of tile 5.
  EXPECT_LE(resting[1].y, awning);
  EXPECT_GE(resting[8].y, 258);

  // Entries 4 and 5 belong to tile 3, so this is its centre.
  const Vec2 middle = (resting[4] + resting[5]) * 0.5;
  // Spreads the drag evenly, one step to a move: 200 in 10 moves goes 20 a step, while 150 in 2
  // goes 75 a step, a quick flick.
  const auto stroke = [&](double distance, int moves) {
    game.down(middle);
    for (int i = 1; i <= moves; ++i) {
      game.move(middle + Vec2{0, distance * i / moves});
      game.step();
    }
    game.up(middle + Vec2{0, distance});
  };
  const std::vector<std::function<void()>> gestures{
      [&] { stroke(200, 10); },        [&] { stroke(-200, 10); },
      [&] { stroke(150, 2); },         [&] { stroke(-150, 2); },
      [&] { game.wheel(middle, -3); }, [&] { game.wheel(middle, 3); },
      [&] { game.wheel(middle, -40); }};
  // The gestures follow one another on the same hub, so one that left the list displaced would
  // also fail those after it.
  for (std::size_t i = 0; i < gestures.size(); ++i) {
    gestures[i]();
    game.wait(3);
    EXPECT_EQ(tiles(), resting) << "gesture " << i;
  }
  EXPECT_EQ(game.screen(), "Main_LevelScreen");

  // Where the awning hangs over the list, a touch reaches no tile and drags nothing.
  const Vec2 onAwning{middle.x, awning + 40};
  game.down(onAwning);
  // The touch begins 40 above the awning's lower edge and ends 110 below it, over the list. The
  // tiles must still not follow, since where it began decides.
  game.move(onAwning - Vec2{0, 150});
  game.step();
  EXPECT_EQ(tiles(), resting);
  game.up(onAwning - Vec2{0, 150});
  game.tap(onAwning);
  game.wheel(onAwning, -3);
  game.wait(1);
  EXPECT_EQ(game.screen(), "Main_LevelScreen");
  EXPECT_THAT(game.takeSoundNames(), IsEmpty());
  // It is the screen's, whose settings icon a touch from there still reaches.
  game.down(onAwning);
  game.up(settingsIcon);
  EXPECT_TRUE(game.waitFor("SettingScreen_View", 2));
}

TEST_F(Hub, OnlyWhereATouchEndsCountsForTheSettingsIcon) {
  startAtHub();
  game.down(settingsIcon);
  game.up({100, 965});
  EXPECT_FALSE(game.waitFor("SettingScreen_View", 2));
  game.down({100, 965});
  game.up(settingsIcon);
  EXPECT_TRUE(game.waitFor("SettingScreen_View", 2));
}

TEST_F(Hub, TheBackKeyAsksForTheExitDialogOnce) {
  startAtHub();
  game.wait(1);
  game.back();
  game.wait(5);
  game.back();
  EXPECT_THAT(game.takeHostCalls(), ElementsAre("exit dialog"));
}

TEST_F(Hub, ThePromotionPlaysItsWholeScriptAndStartsOver) {
  // What the demo shows each time that the arrow has come to a stop.
  const auto look = [&] {
    const harness::View view = game.view();
    std::string seen = fmt::format("{:.0f}:", view.get("MS_Arrow.png").rotation);
    for (const auto& text : view.texts()) seen += " " + text;
    for (const char* mark : {"MS_Right.png", "MS_RedPart.png", "MS_Level2_BG.png",
                             "MS_Lock_Anim_1.png", "MS_Lock_Anim_14.png"}) {
      if (view.shows(mark)) seen += fmt::format(" {}", mark);
    }
    return seen;
  };
  game.startAt([] { return app::routes().hub(); });
  std::vector<std::string> stops;
  std::string previous;
  // Eighteen seconds is enough for the whole script and the first two stops of the next round.
  for (int step = 0; step < 18 * engine::stepsPerSecond; ++step) {
    game.step();
    const std::string now = look();
    // Two steps that look alike make a stop, and a stop that lasts is recorded once. While the
    // arrow turns, its rounded angle keeps changing.
    if (now == previous && (stops.empty() || stops.back() != now)) stops.push_back(now);
    previous = now;
  }
  // Just two of the lock's pictures are marks, so between them the line reads as it did before the
  // lock came. The last two entries repeat the first two, which shows the script starting over.
  EXPECT_THAT(
      stops,
      ElementsAre("252: MS_Right.png", "180: MS_Right.png", "92: MS_RedPart.png",
                  "0: 9 MS_Level2_BG.png", "212: 6 9 MS_Level2_BG.png",
                  "104: 6 3 9 MS_Level2_BG.png", "104: 6 3 9 MS_Level2_BG.png MS_Lock_Anim_1.png",
                  "104: 6 3 9 MS_Level2_BG.png", "104: 6 3 9 MS_Level2_BG.png MS_Lock_Anim_14.png",
                  "0: 7", "252: MS_Right.png", "180: MS_Right.png"));
}

class Links : public GameTest, public testing::WithParamInterface<bool> {
protected:
  // The base is built before anything in this class, so the function that makes its argument is
  // static and uses no members.
  Links() : GameTest({.settings = settings()}) {}

  static app::BuildSettings settings() {
    if (!GetParam()) return {};
    return {"https://example.org/puzzle", "https://example.org/maker"};
  }
};

TEST_P(Links, OpenTheirPageOrLogWhichSettingIsEmpty) {
  startAtHub();
  // Makes sure that the fixed point still lies on the promotion before it is tapped.
  EXPECT_THAT(game.view().get("MS_MGBG_1.png").center(), IsNear(promotion, 0.01));
  game.tapOn("NLS_Quarlet.png");
  game.tap(promotion);
  game.tap(settingsIcon);
  ASSERT_TRUE(game.waitFor("SettingScreen_View"));
  game.tapOn("SS_MoreGame.png");

  // The list is exact and in order: four taps leave these two calls and no others.
  if (GetParam()) {
    EXPECT_THAT(game.takeHostCalls(),
                ElementsAre("open https://example.org/puzzle", "open https://example.org/maker"));
  } else {
    EXPECT_THAT(game.takeHostCalls(), IsEmpty());
    EXPECT_THAT(game.host().lines, Contains(HasSubstr("CINDRELMO_PROMOTION_URL")).Times(1));
    EXPECT_THAT(game.host().lines, Contains(HasSubstr("CINDRELMO_DEVELOPER_URL")).Times(1));
  }
}

INSTANTIATE_TEST_SUITE_P(SetOrNot, Links, testing::Bool());

}  // namespace
