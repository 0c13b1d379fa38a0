/*
 * Binds each route to the function that builds its scene, so that screens can open one another
 * through routes() without including each other's headers. The table holds the functions
 * themselves, and no scene is built while it is filled. One entry, sliceRushStartingChillis, is a
 * rule of slice_rush and not a scene.
 */
#include "screens/all_routes.h"

#include "box_cutter/pizza_cutter_box.h"
#include "cutter_throw/level_screen.h"
#include "cutter_throw/play_area.h"
#include "duel/matchmaking_screen.h"
#include "duel/profile_screen.h"
#include "duel/tutorial.h"
#include "main_game/menu_screen.h"
#include "shell/hub_screen.h"
#include "shell/loading_screen.h"
#include "shell/settings_screen.h"
#include "shell/splash_screen.h"
#include "shell/title_screen.h"
#include "slice_hit/round_screen.h"
#include "slice_rush/board_screen.h"
#include "slice_rush/level_list_screen.h"
#include "slice_rush/rules.h"

namespace screens {

app::Routes allRoutes() {
  // Designated initialisers must follow the order in which app::Routes declares its members, so a
  // new route belongs at its declared place.
  return {
      .splash = shell::Splace_Screen::createScene,
      .title = shell::Main_Screen::createScene,
      .hub = shell::Main_LevelScreen::createScene,
      .settings = shell::SettingScreen_View::createScene,
      .loading = shell::PizzaHit_Loading::createScene,
      .mainGameMenu = main_game::FitSlice_LevelScreen::createScene,
      .duelTutorial = duel::MP_Tutorial::createScene,
      .duelProfile = duel::ChangeProfileScreen::createScene,
      .duelMatchmaking = duel::MultiPlayArea_Start::createScene,
      .cutterThrowGrid = cutter_throw::Pizza_Hit_LevelScreen::createScene,
      .cutterThrowLevel = cutter_throw::Pizza_Hit_PlayArea::createScene,
      .sliceHitRound = slice_hit::CrustwedgeHit::createScene,
      .sliceRushList = slice_rush::SliceRush_LevelScreen::createScene,
      .sliceRushBoard = slice_rush::Slice_Rush::createScene,
      .boxCutterGame = box_cutter::Pizza_Cutter_Box::createScene,
      .sliceRushStartingChillis = slice_rush::startingChillis,
  };
}

}  // namespace screens
