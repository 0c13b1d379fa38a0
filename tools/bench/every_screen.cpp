/*
 * Maps names to functions that build screens, so that a benchmark can open one without playing up
 * to it. The table holds factories, and a screen is built when its factory is called. Two popups
 * have factories here, which build the screen beneath and add the popup to its first child.
 * Screens that depend on progress are to be built after pretendLongPlay, which the game benchmark
 * calls in its splash route just before the first scene.
 */
#include "bench/every_screen.h"

#include <algorithm>
#include <stdexcept>

#include "app/globals.h"
#include "app/save_keys.h"
#include "box_cutter/game_over_screen.h"
#include "box_cutter/pizza_cutter_box.h"
#include "cutter_throw/level_screen.h"
#include "cutter_throw/play_area.h"
#include "cutter_throw/result_screen.h"
#include "cutter_throw/shop_screen.h"
#include "duel/matchmaking_screen.h"
#include "duel/play_area.h"
#include "duel/profile_screen.h"
#include "duel/result_screen.h"
#include "duel/rules.h"
#include "duel/tutorial.h"
#include "main_game/bonus_play_area.h"
#include "main_game/bonus_selection.h"
#include "main_game/level_map.h"
#include "main_game/level_play_area.h"
#include "main_game/menu_screen.h"
#include "main_game/objective_screen.h"
#include "main_game/pause_screen.h"
#include "main_game/result_screens.h"
#include "shell/hub_screen.h"
#include "shell/loading_screen.h"
#include "shell/settings_screen.h"
#include "shell/splash_screen.h"
#include "shell/title_screen.h"
#include "slice_hit/design_chooser.h"
#include "slice_hit/level_over_screen.h"
#include "slice_hit/pause_screen.h"
#include "slice_hit/round_screen.h"
#include "slice_rush/board_screen.h"
#include "slice_rush/completion_screen.h"
#include "slice_rush/failure_screen.h"
#include "slice_rush/level_list_screen.h"

namespace bench {

using namespace app;
using engine::ScenePtr;

namespace {

// A popup's pictures are read by the screen beneath it, so the two are built together.

ScenePtr pausedMainGame() {
  ScenePtr scene = main_game::XQ_PlayArea::createScene();
  // The play area has to be the scene's first child. The popup takes it by reference, and the cast
  // throws std::bad_cast if that child is of another type.
  auto& playArea = dynamic_cast<main_game::PlayArea&>(*scene->children().front());
  playArea.add<main_game::Pause_Screen>(playArea)->setZOrder(100);
  return scene;
}

// Works as pausedMainGame does, but this popup takes no reference to its screen, so the first
// child needs no cast.
ScenePtr pausedSliceHit() {
  ScenePtr scene = slice_hit::CrustwedgeHit::createScene();
  scene->children().front()->add<slice_hit::SliceHit_PauseScreen>()->setZOrder(100);
  return scene;
}

}  // namespace

const std::vector<NamedScreen>& everyScreen() {
  // Made at the first call and kept until the program ends, so references to its entries stay
  // valid. The order matters to the tour in the game benchmark: it starts on the last entry and
  // then goes through from the first, so even the first change is between two different screens.
  // Times_Up is wrapped because its createScene is given two arguments, while a factory takes
  // none.
  static const std::vector<NamedScreen> screens{
      {"Splace_Screen", shell::Splace_Screen::createScene},
      {"Main_Screen", shell::Main_Screen::createScene},
      {"Main_LevelScreen", shell::Main_LevelScreen::createScene},
      {"SettingScreen_View", shell::SettingScreen_View::createScene},
      {"PizzaHit_Loading", shell::PizzaHit_Loading::createScene},

      {"FitSlice_LevelScreen", main_game::FitSlice_LevelScreen::createScene},
      {"XQ_Level_Screen", main_game::XQ_Level_Screen::createScene},
      {"Objective_Screen", main_game::Objective_Screen::createScene},
      {"XQ_PlayArea", main_game::XQ_PlayArea::createScene},
      {"Pause_Screen", pausedMainGame},
      {"XQ_Level_Complate", main_game::XQ_Level_Complate::createScene},
      {"Times_Up", [] { return main_game::Times_Up::createScene(3, 5); }},
      {"Bonus_Selection", main_game::Bonus_Selection::createScene},
      {"Bonus_PlayArea", main_game::Bonus_PlayArea::createScene},

      {"MP_Tutorial", duel::MP_Tutorial::createScene},
      {"MP_Tutorial2", duel::MP_Tutorial2::createScene},
      {"ChangeProfileScreen", duel::ChangeProfileScreen::createScene},
      {"MultiPlayArea_Start", duel::MultiPlayArea_Start::createScene},
      {"MP_PlayArea", duel::MP_PlayArea::createScene},
      {"LevelFail", duel::LevelFail::createScene},

      {"Pizza_Hit_LevelScreen", cutter_throw::Pizza_Hit_LevelScreen::createScene},
      {"Pizza_Hit_PlayArea", cutter_throw::Pizza_Hit_PlayArea::createScene},
      {"Pizza_Hit_LevelFailed", cutter_throw::Pizza_Hit_LevelFailed::createScene},
      {"Pizza_Hit_ShopScreen", cutter_throw::Pizza_Hit_ShopScreen::createScene},

      {"CrustwedgeHit", slice_hit::CrustwedgeHit::createScene},
      {"SliceHit_PauseScreen", pausedSliceHit},
      {"SliceHit_SelectSlice_View", slice_hit::SliceHit_SelectSlice_View::createScene},
      {"SliceHit_LevelOver", slice_hit::SliceHit_LevelOver::createScene},

      {"SliceRush_LevelScreen", slice_rush::SliceRush_LevelScreen::createScene},
      {"Slice_Rush", slice_rush::Slice_Rush::createScene},
      {"SliceRush_LevelCompletion", slice_rush::SliceRush_LevelCompletion::createScene},
      {"SliceRush_LevelFiled", slice_rush::SliceRush_LevelFiled::createScene},

      {"Pizza_Cutter_Box", box_cutter::Pizza_Cutter_Box::createScene},
      {"PizzaCutter_GameOver", box_cutter::PizzaCutter_GameOver::createScene},
  };
  return screens;
}

// Names are compared exactly, capitals included, and the first match wins, so a name should stand
// in the table once. The result refers into the table and is not a copy.
const engine::SceneFactory& screenNamed(const std::string& name) {
  const auto found = std::ranges::find(everyScreen(), name, &NamedScreen::name);
  if (found == everyScreen().end()) throw std::runtime_error("there is no screen " + name);
  return found->build;
}

void pretendLongPlay() {
  // The assignments run from right to left: 48 goes to isSelectedLevel, then to TotalLevelOpen,
  // then to the save, which keeps the three in step.
  keys::TotalLevelOpen.write(globals.TotalLevelOpen = globals.isSelectedLevel = 48);
  globals.isWhichBonusSelect = 1;

  // These three are set in the globals alone, with no write to the save here.
  globals.CompProfile = 6;
  globals.CompName = "Enzo";
  globals.WhoWin = duel::playerWon;

  globals.WhichSubLevelOpen = sliceHitRound;
  keys::PHLevelOpen.write(globals.PHLevelOpen = 48);
  globals.PhCompleted = 1;

  keys::PizzaHitLevel.write(globals.LevelCounter = globals.SliceHitSelectedLevel = 12);

  keys::SRSelectedLevel.write(globals.SRSelectedLevel = 90);
  keys::SRInstruction.write(true);
}

}  // namespace bench
