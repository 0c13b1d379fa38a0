/*
 * Drives the game as a player does, by touches, drags, the wheel and the back key, and checks
 * which screen follows, what it shows and what is saved. The fixture adds shortcuts to one running
 * game: a win without any play, a drag, and a back press that waits for its screen. Progress
 * passes between screens through the store and app::globals, so a test that depends on the highest
 * open level saves it before opening the screen.
 */
#include <fmt/core.h>

#include "main_game/level_map.h"
#include "main_game/result_screens.h"
#include "main_game/rules.h"
#include "main_game_test.h"

namespace main_game {
namespace {

using app::globals;
using engine::Vec2;
namespace keys = app::keys;

class Screens : public MainGameTest {
protected:
  // The win is counted by the level-complete screen itself, so no play is needed, but the old
  // progress must be saved before that screen opens.
  void winLevel(int level, int highestOpen) {
    save(keys::TotalLevelOpen, highestOpen);
    game.startAt([=] {
      globals.isSelectedLevel = level;
      return XQ_Level_Complate::createScene();
    });
    game.wait(1.0);
  }

  void drag(Vec2 from, Vec2 to) {
    game.down(from);
    game.move(to);
    game.up(to);
  }

  // The extra second after arrival lets the new screen settle before a test presses back again.
  [[nodiscard]] bool backTo(const std::string& screen) {
    game.back();
    const bool arrived = game.waitFor(screen, 3);
    game.wait(1.0);
    return arrived;
  }
};

TEST_F(Screens, AWholeVisitByTouchesAloneKeepsItsCoinsAndItsLevel) {
  Player player(game);
  startAtHub();
  ASSERT_TRUE(follow("MLS_Scroll_Obj_1.png", "FitSlice_LevelScreen"));
  ASSERT_TRUE(follow("MS_PlayBtn.png", "Objective_Screen"));
  ASSERT_TRUE(follow("XQ_OB_OK.png", "XQ_PlayArea"));
  ASSERT_TRUE(player.playToTheEnd());
  game.wait(1);

  ASSERT_TRUE(follow("XQ_TU_Replay.png", "XQ_PlayArea"));
  EXPECT_TRUE(shows("Level 1") && shows("2 X"));
  ASSERT_TRUE(player.playToTheEnd());
  game.wait(1);

  ASSERT_TRUE(follow("XQ_TU_Next.png", "Objective_Screen"));
  EXPECT_TRUE(shows("4 X"));
  ASSERT_TRUE(follow("XQ_OB_OK.png", "XQ_PlayArea"));
  ASSERT_TRUE(game.waitFor("Times_Up", 61));
  ASSERT_TRUE(follow("XQ_TU_Menu.png", "XQ_Level_Screen"));
  ASSERT_TRUE(follow("1", "Objective_Screen"));
  EXPECT_TRUE(shows("2 X"));

  ASSERT_TRUE(follow("XQ_PA_Back.png", "FitSlice_LevelScreen"));
  ASSERT_TRUE(follow("XQ_MS_Bonus.png", "Bonus_Selection"));
  ASSERT_TRUE(follow("XQ_BS_Image_8.png", "Bonus_PlayArea"));
  EXPECT_TRUE(shows("XQ_BS_ObjectBig_8.png"));
  ASSERT_TRUE(player.playToTheEnd());
  game.wait(0.5);
  ASSERT_TRUE(follow("DBClose.png", "Main_Screen"));

  // Read before the restart, so that the last line can show that the coins outlive it. 150 + 7 *
  // 12 = 234 is only a lower bound.
  const int earned = globals.ScoreCNT;
  EXPECT_GE(earned, 150 + 7 * 12);
  startAtHub();
  ASSERT_TRUE(follow("MLS_Scroll_Obj_1.png", "FitSlice_LevelScreen"));
  ASSERT_TRUE(follow("MS_PlayBtn.png", "Objective_Screen"));
  ASSERT_TRUE(follow("XQ_OB_OK.png", "XQ_PlayArea"));
  // Level 1 was the last one picked on the map, yet after the restart play goes on at level 2.
  EXPECT_TRUE(shows("Level 2") && shows(std::to_string(earned)));
}

TEST_F(Screens, TheBackKeyLeadsOutOfEachScreen) {
  game.startAt([] { return Times_Up::createScene(0, 0); });
  game.wait(1);
  EXPECT_TRUE(backTo("XQ_Level_Screen"));
  EXPECT_TRUE(backTo("Main_Screen"));

  startBonus(1);
  EXPECT_TRUE(backTo("Bonus_Selection"));
  EXPECT_TRUE(backTo("FitSlice_LevelScreen"));
  EXPECT_TRUE(follow("MS_PlayBtn.png", "Objective_Screen"));
  EXPECT_TRUE(backTo("FitSlice_LevelScreen"));
  EXPECT_TRUE(backTo("Main_LevelScreen"));

  startLevel(1);
  pause();
  EXPECT_TRUE(backTo("Main_LevelScreen"));
  winLevel(1, 1);
  EXPECT_TRUE(backTo("Main_LevelScreen"));
}

TEST_F(Screens, TheMenuLeavesOnceThoughItsBackLeavesInputOn) {
  game.startAt([] { return app::routes().mainGameMenu(); });
  game.wait(1);
  game.tapOn("XQ_PA_Back.png");
  // The second tap comes so soon that the menu is still leaving, and it must not change where the
  // first one leads.
  game.wait(0.2);
  game.tapOn("MS_Play_Multiplayer.png");
  game.wait(2);
  EXPECT_EQ(game.screen(), "Main_LevelScreen");
}

TEST_F(Screens, DuelOpensTheTutorialUntilThatHasBeenTaken) {
  for (const bool taken : {false, true}) {
    game.store().writeBool(keys::FirstEnter.name, taken);
    game.startAt([] { return app::routes().mainGameMenu(); });
    game.wait(1);
    EXPECT_TRUE(follow("MS_Play_Multiplayer.png", taken ? "MultiPlayArea_Start" : "MP_Tutorial"));
  }
}

TEST_F(Screens, OnlyWinningTheHighestOpenLevelOpensAnother) {
  // A win at the top, a win below it, which opens nothing, the win that opens the last level, and
  // the last level itself, where Home takes the place of Next.
  const struct {
    int level, openBefore, openAfter;
  } cases[] = {{5, 5, 6},
               {3, 5, 5},
               {levelCount - 1, levelCount - 1, levelCount},
               {levelCount, levelCount, levelCount}};
  for (const auto& each : cases) {
    winLevel(each.level, each.openBefore);
    EXPECT_EQ(saved(keys::TotalLevelOpen), each.openAfter);
    EXPECT_EQ(globals.TotalLevelOpen, each.openAfter);
    EXPECT_EQ(shows("XQ_TU_Next.png"), each.level < levelCount);
    EXPECT_EQ(shows("XQ_TU_Home.png"), each.level == levelCount);
  }
  // Relies on the last case being the last level, whose screen is still open here.
  EXPECT_TRUE(follow("XQ_TU_Home.png", "Main_Screen"));
}

TEST_F(Screens, TheLevelCompleteBackgroundFillsTheWindow) {
  winLevel(1, 1);
  const engine::Rect box = game.view().get("XQ_MS_BG.png").box;
  EXPECT_LE(box.bottom(), 0);
  EXPECT_GE(box.top(), 1024);
}

TEST_F(Screens, TheMapScrollsWithinItsEdgesAndOpensOnlyOpenLevels) {
  save(keys::TotalLevelOpen, levelCount - 1);
  game.startAt(XQ_Level_Screen::createScene);
  game.wait(1);
  drag({740, 100}, {740, 900});
  EXPECT_EQ(game.view().get("XQ_LS_BG.png").box.bottom(), 0);
  // The map can travel 1024 units and a drag spans 800, so it takes two to run into the far edge.
  drag({740, 900}, {740, 100});
  drag({740, 900}, {740, 100});
  EXPECT_EQ(game.view().get("XQ_LS_BG.png").box.top(), 1024);

  EXPECT_FALSE(follow(fmt::format("XQ_LS_Levelicon_Lock_{}.png", levelCount), "Objective_Screen"));
  EXPECT_TRUE(follow(std::to_string(levelCount - 1), "Objective_Screen"));
  EXPECT_EQ(globals.isSelectedLevel, levelCount - 1);
  EXPECT_THAT(game.takeSoundNames(), testing::ElementsAre("LevelSelect_Snd.mp3"));
}

TEST_F(Screens, TheWheelScrollsTheMapWithinTheSameEdges) {
  save(keys::TotalLevelOpen, 49);
  game.startAt(XQ_Level_Screen::createScene);
  game.wait(1);
  const auto mapBottom = [&] { return game.view().get("XQ_LS_BG.png").box.bottom(); };
  game.wheel({384, 500}, 2);
  game.wait(2);
  const double turned = mapBottom();
  EXPECT_THAT(turned, testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  game.wheel({384, 500}, 30);
  game.wait(3);
  EXPECT_EQ(mapBottom(), -1024);
  EXPECT_TRUE(follow("49", "Objective_Screen"));

  game.startAt(XQ_Level_Screen::createScene);
  game.wait(1);
  game.wheel({384, 500}, 30);
  game.wait(3);
  game.wheel({384, 500}, -2);
  game.wait(2);
  // Two notches back from the far edge must cover the same distance: had the first turn given
  // -200, this would be -1024 + 200 = -824.
  EXPECT_NEAR(mapBottom(), -1024 - turned, 1);
  game.wheel({384, 500}, -30);
  game.wait(3);
  EXPECT_EQ(mapBottom(), 0);
  EXPECT_TRUE(follow("7", "Objective_Screen"));
  EXPECT_EQ(globals.isSelectedLevel, 7);
}

TEST_F(Screens, EveryPinOpensItsOwnLevel) {
  save(keys::TotalLevelOpen, levelCount);
  for (int level = 1; level <= levelCount; ++level) {
    game.startAt(XQ_Level_Screen::createScene);
    game.wait(1);
    // Each level gets a fresh map, so one drag is enough: none up to level 26, 620 units up to 40,
    // and 1020 for the pins above.
    if (level > 26) drag({760, 1020}, {760, level > 40 ? 0.0 : 400.0});
    game.tapOn(std::to_string(level));
    EXPECT_EQ(globals.isSelectedLevel, level);
  }
}

using Bonus = MainGameTest;

TEST_F(Bonus, EveryDishCanBeFinished) {
  for (int dish = 1; dish <= bonusDishCount; ++dish) {
    startBonus(dish);
    EXPECT_TRUE(Player(game).playToTheEnd()) << dish;
  }
}

TEST_F(Bonus, LaterDishesHaveLessTimeAndReplayRepeatsTheDish) {
  const std::pair<int, double> cases[] = {{5, 45}, {6, 40}, {10, 40}, {11, 30}};
  for (const auto& [dish, time] : cases) {
    startBonus(dish);
    // Brackets the end of the round: dish 5 is still on after 43.9 and over by 44.3. The cases lie
    // on both sides of each change, 5 to 6 and 10 to 11.
    game.wait(time - 1.1);
    EXPECT_EQ(game.screen(), "Bonus_PlayArea");
    ASSERT_TRUE(game.waitFor("Times_Up", 0.4));
    ASSERT_TRUE(follow("XQ_TU_Replay.png", "Bonus_PlayArea"));
    EXPECT_TRUE(shows(fmt::format("XQ_BS_ObjectBig_{}.png", dish)) && shows("3 X"));
  }
}

TEST_F(Bonus, HasOnlyACheaperRotateToolAndNeverTurns) {
  startBonus(1);
  // Asks for a turning board, which a bonus round must ignore. Of the three taps, just the one on
  // the tool may cost anything, and that is 70.
  globals.isPizzaRotate = true;
  game.tap(harness::tall({662, 995}));
  game.tap(harness::tall({670, 143}));
  game.tapOn("XQ_PA_rotate_tool.png");
  pause();
  resume();
  game.wait(12);
  EXPECT_EQ(coins(), 150 - 70);
  EXPECT_EQ(game.view().get("main_game_cloth.png").rotation, 0);
}

TEST_F(Bonus, WellDoneStopsTheClockAndCoversTheBoard) {
  startBonus(15);
  ASSERT_TRUE(Player(game).playToTheEnd());
  game.wait(1);
  const int earned = coins();
  // None of these taps may have an effect once the board is covered, and the wait of 40 outlasts
  // the 30 that dish 11 has.
  tapPlate(3);
  game.tapOn("XQ_PA_rotate_tool.png");
  game.tapOn("XQ_PA_Back.png");
  game.wait(40);
  EXPECT_EQ(coins(), earned);
  EXPECT_TRUE(shows("XQ_PA_WellDone.png") && shows("0 X"));
}

}  // namespace
}  // namespace main_game
