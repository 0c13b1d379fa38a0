// The screens around the duel: tutorial, profile, matchmaking and result.
#include "app/save_keys.h"
#include "duel/avatars.h"
#include "duel/duel_test.h"
#include "duel/result_screen.h"

namespace duel_test {
namespace {

using app::globals;
using app::routes;
using engine::Vec2;
using harness::tall;
using testing::ElementsAre;
using testing::IsEmpty;
namespace keys = app::keys;

// Where the field lies while nobody types; the panel rises by 200 when it is opened.
constexpr Vec2 nameField{464, 352};

class DuelScreens : public GameTest {
protected:
  // The route is looked up inside the factory, when the scene is made. The second's wait is needed
  // because the back key is off until then.
  void open(engine::SceneFactory app::Routes::*route) {
    game.startAt([route] { return (routes().*route)(); });
    game.wait(1.0);
  }

  // Does not wait, so a test can see what the result screen saves the moment it is made.
  void openResult(int winner) {
    game.startAt([winner] {
      globals.WhoWin = winner;
      globals.CompProfile = 6;
      globals.CompName = "Enzo";
      return duel::LevelFail::createScene();
    });
  }

  // Counts slices lying exactly on the plate's centre, so the one being carried there is left out
  // until it lands.
  int tutorialSlicesAt(Vec2 plate) const {
    int count = 0;
    for (const auto& slice : game.view().pictures("MP_TT_Pizza_")) {
      count += (slice.center() - tall(plate)).length() < 0.01;
    }
    return count;
  }

  /// Taps twice, and counts the changes of scene that follow.
  int scenesAfterDoubleTap(const char* button) {
    // The place is read before the first tap, as the button may be gone by the second.
    const Vec2 point = game.view().get(button).center();
    const engine::Scene* scene = &game.director().runningScene();
    game.tap(point);
    game.wait(0.1);
    game.tap(point);
    int changes = 0;
    for (int step = 0; step < 90; ++step) {
      game.step();
      const engine::Scene* now = &game.director().runningScene();
      // Stores the running scene and compares it with the one before: going from A to B and on to
      // C would count 2. A button that answers both taps is found in this way.
      changes += std::exchange(scene, now) != now;
    }
    return changes;
  }
};

TEST_F(DuelScreens, AFirstTimePlayerGoesFromTheMenuIntoADuelAndBackByButtonAndKey) {
  const auto chooseDuel = [this] {
    game.wait(1.0);
    game.tapOn("MS_Play_Multiplayer.png");
  };
  open(&app::Routes::mainGameMenu);
  chooseDuel();
  ASSERT_TRUE(game.waitFor("MP_Tutorial"));
  // Goes forward, back and forward again, so that the way back is walked once before the tutorial
  // is finished.
  for (const auto& [button, screen] : {std::pair{"MP_Btn_Next.png", "MP_Tutorial2"},
                                       {"MP_Btn_Back.png", "MP_Tutorial"},
                                       {"MP_Btn_Next.png", "MP_Tutorial2"},
                                       {"MP_Btn_Next.png", "ChangeProfileScreen"}}) {
    game.tapOn(button);
    ASSERT_TRUE(game.waitFor(screen));
  }
  game.tap(nameField);
  game.type("Zoë");
  game.enter();
  game.wait(0.2);
  EXPECT_FALSE(keys::FirstEnter.read());

  EXPECT_EQ(scenesAfterDoubleTap("XQ_PA_Back.png"), 1);
  EXPECT_EQ(game.screen(), "MultiPlayArea_Start");
  // Leaving the profile marks the first entry as done; typing and Enter alone did not. This flag
  // is what skips the tutorial the second time.
  EXPECT_TRUE(keys::FirstEnter.read());
  ASSERT_TRUE(game.waitFor("MP_PlayArea"));
  EXPECT_TRUE(game.view().shows("Zoë"));
  EXPECT_TRUE(game.view().shows(globals.CompName));
  game.tapOn("XQ_PA_Back.png");
  ASSERT_TRUE(game.waitFor("FitSlice_LevelScreen"));

  // The second time there is no tutorial.
  chooseDuel();
  ASSERT_TRUE(game.waitFor("MultiPlayArea_Start"));
  ASSERT_TRUE(game.waitFor("MP_PlayArea"));
  game.back();
  game.wait(0.5);
  ASSERT_EQ(game.screen(), "MP_PlayArea") << "the key is off for the first second";
  game.back();
  EXPECT_TRUE(game.waitFor("FitSlice_LevelScreen"));
  // Walking out of a duel, by button or by key, must not count as a win.
  EXPECT_EQ(keys::UserWinning.read(), 0);
}

TEST_F(DuelScreens, EachTutorialPageRepeatsItsMove) {
  // One cycle is 0.5 + 1.0 + 1.5 = 3 s, and the second must look the same at the same moments. For
  // the plate at 240, 470 the hand is halfway at 374.5, 544, with the piece under it. A second
  // later the plate has been cleared, by the last slice on one page and by the germ on the other.
  const auto expectDemonstration = [this](const char* piece, Vec2 plate, int slices) {
    for (int cycle = 0; cycle < 2; ++cycle) {
      game.wait(0.5);
      const Vec2 halfway = tall(lerp(Vec2{509, 618}, plate, 0.5));
      EXPECT_THAT(game.view().get("MP_PA_hand.png").center(), IsNear(halfway, 6));
      EXPECT_THAT(game.view().get(piece).center(), IsNear(halfway, 6));
      EXPECT_EQ(tutorialSlicesAt(plate), slices);
      game.wait(1.0);
      EXPECT_FALSE(game.view().shows("MP_PA_hand.png"));
      EXPECT_EQ(tutorialSlicesAt(plate), 0);
      game.wait(1.5);
    }
  };
  open(&app::Routes::duelTutorial);
  expectDemonstration("MP_TT_Pizza_5.png", {240, 470}, 5);
  game.tapOn("MP_Btn_Next.png");
  ASSERT_TRUE(game.waitFor("MP_Tutorial2"));
  game.wait(0.5);
  expectDemonstration("MP_PA_Germs_2.png", {240, 750}, 4);
}

TEST_F(DuelScreens, TheNameKeepsTenCharactersAsTypedAndSurvivesARestart) {
  open(&app::Routes::duelProfile);
  game.tap(nameField);
  // Thirteen characters are typed, and the first ten end at the apostrophe. The limit counts
  // characters, not bytes: the Greek and Cyrillic letters take two bytes each, so these ten take
  // 16.
  game.type("Ζωή%s\"Яна'xyz");
  game.wait(0.2);
  EXPECT_THAT(game.view().get("Ζωή%s\"Яна'").center(), IsNear(nameField + Vec2{0, 200}, 0.01));
  game.tap({100, 100});

  open(&app::Routes::duelProfile);
  EXPECT_TRUE(game.view().shows("Ζωή%s\"Яна'"));

  // Closed while empty, and before it had finished rising.
  game.tap(nameField);
  game.wait(0.1);
  game.enter();
  game.wait(0.3);
  // An empty field gives the stand-by name for this session, but leaves the stored one as it was.
  EXPECT_EQ(globals.UserName, "ABC");
  EXPECT_EQ(keys::UserName.read(), "Ζωή%s\"Яна'");
  // The panel was called back while still rising, and must end exactly at rest and not part of the
  // way up.
  EXPECT_THAT(game.view().get("CPS_BG.png").center(), IsNear(engine::windowCenter, 0.01));
}

TEST_F(DuelScreens, TheNameTakesOnlyWhatItsFontsDrawAndSpacesAloneCountAsNoName) {
  // What the two fonts of the name have: neither has Chinese, Arabic or emoji; one lacks ŉ and
  // the other ẞ, and only one has a thin space.
  const std::pair<std::string, std::string> cases[] = {
      {"Zoë 中文😀", "Zoë "}, {"جميلŉẞЖ\u2009Ω", "ЖΩ"}, {"Ana\u00A0Lu", "Ana\u00A0Lu"},
      {"   ", ""},           {" \u00A0 😀", ""},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    game.store().writeText("UserName", "Marta");
    game.store().writeBool("FirstEnter", false);  // So that its way on is Next, to matchmaking.
    open(&app::Routes::duelProfile);
    game.tap(nameField);
    game.type(typed);
    game.enter();
    game.wait(0.3);
    // A name with nothing left in it is played as "ABC", while the store keeps "Marta". A trailing
    // space after real letters is kept, as "Zoë " shows.
    const std::string name = kept.empty() ? "ABC" : kept;
    EXPECT_EQ(globals.UserName, name);
    EXPECT_EQ(keys::UserName.read(), kept.empty() ? "Marta" : kept);
    // With no name, the field shows the one before, dimmed, as when nothing was typed.
    const harness::Seen field = game.view().get(kept.empty() ? "Marta" : kept);
    EXPECT_EQ(field.opacity, kept.empty() ? 150 : 255);

    game.tapOn("XQ_PA_Back.png");
    ASSERT_TRUE(game.waitFor("MultiPlayArea_Start"));
    EXPECT_THAT(game.view().texts(), ElementsAre(name));
  }
}

TEST_F(DuelScreens, WhileTypingATapActsOnWhatItCameDownOn) {
  for (const double held : {0.0, 0.1, 0.5}) {
    SCOPED_TRACE(held);
    // Begins with the other gender, so that reading 1 below proves the tap on the dot was taken.
    game.store().writeInt("UserGender", 2);
    open(&app::Routes::duelProfile);
    game.tap(nameField);
    game.wait(0.3);
    const Vec2 maleDot = game.view().pictures("CPS_BlackDot").front().center();
    game.down(maleDot);
    // A longer hold gives the panel time to sink under the finger. The release must still choose
    // the dot that was pressed, and not open the avatars or whatever has moved there.
    game.wait(held);
    game.up(maleDot);
    EXPECT_EQ(keys::UserGender.read(), 1);
    EXPECT_FALSE(game.view().shows("CPS_Avatar_Popup.png"));
  }
}

TEST_F(DuelScreens, ANameIsKeptWhenTheScreenIsLeftWithoutEnter) {
  // The order matters: leaving the first time goes to matchmaking and marks the first entry, so
  // the second time the same button leads to the settings.
  for (const auto& [name, screen] :
       {std::pair{"Ada", "MultiPlayArea_Start"}, {"Bea", "SettingScreen_View"}}) {
    open(&app::Routes::duelProfile);
    game.tap(nameField);
    game.type(name);
    game.wait(0.3);
    // Next and Back rise out of the window; the key brings them down, with the field still open.
    game.back();
    game.step();
    // The key lowers the panel without closing the field, so the button is tapped while the name
    // is still being typed.
    ASSERT_TRUE(game.director().wantsText());
    game.tapOn("XQ_PA_Back.png");
    ASSERT_TRUE(game.waitFor(screen));
    EXPECT_EQ(globals.UserName, name);
    EXPECT_EQ(keys::UserName.read(), name);
  }
}

TEST_F(DuelScreens, EveryCornerOfEveryThumbnailChoosesItsAvatarAndNothingElse) {
  open(&app::Routes::duelProfile);
  // With the popup closed, a tap where a thumbnail would lie must not choose it.
  game.tap({200, 555});
  EXPECT_EQ(keys::UserProfile.read(), 1) << "the popup is closed";
  // Chooses the second gender, so the check after the loops can tell whether a tap on a thumbnail
  // reached the dots behind the popup.
  game.tap({550, 245});
  game.tapOn("XQS_Change_Avatar.png");

  for (Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
    for (int avatar = 1; avatar <= duel::avatarCount; ++avatar) {
      const auto photo = game.view().get("CPS_Selection_Photo_" + std::to_string(avatar) + ".png");
      for (const auto& dot : game.view().pictures("CPS_BlackDot")) {
        EXPECT_FALSE(photo.box.intersects(dot.box));
      }
      // The corner's signs pick the direction, and 0.49 of the size stays just inside the edge at
      // 0.5: on a photo 100 wide, 49 from its centre.
      game.tap(photo.center() + photo.box.size * corner * 0.49);
      game.wait(0.2);
      EXPECT_EQ(keys::UserProfile.read(), avatar);
      EXPECT_FALSE(game.director().wantsText());
      // The button sits 55 below the chosen photo, so its place shows which one is marked.
      EXPECT_THAT(game.view().get("CPS_Use_Button.png").center(),
                  IsNear(photo.center() - Vec2{0, 55}, 0.01));
    }
  }
  EXPECT_EQ(keys::UserGender.read(), 2);

  game.tapOn("CPS_Close_Button.png");
  EXPECT_TRUE(game.view().shows("CPS_Photo_Big_10.png"));
  EXPECT_THAT(game.view().pictures("CPS_Selection_Photo_"), IsEmpty());
  game.tap(nameField);
  EXPECT_TRUE(game.director().wantsText());
}

TEST_F(DuelScreens, AfterTheFirstDuelTheProfileShowsWhatIsStoredAndLeadsBackToTheSettings) {
  game.store().writeInt("UserProfile", 7);
  game.store().writeInt("UserGender", 2);
  open(&app::Routes::duelProfile);
  // Before the first duel the screen shows avatar 1 whatever is stored, and merely opening it must
  // not overwrite the stored 7.
  EXPECT_TRUE(game.view().shows("CPS_Photo_Big_1.png"));
  EXPECT_EQ(keys::UserProfile.read(), 7);

  keys::FirstEnter.write(true);
  open(&app::Routes::duelProfile);
  EXPECT_TRUE(game.view().shows("CPS_Photo_Big_7.png"));
  EXPECT_EQ(game.view().get("CPS_WhiteDot.png").center().x, 550);
  game.tapOn("XQ_PA_Back.png");
  EXPECT_TRUE(game.waitFor("SettingScreen_View"));
}

TEST_F(DuelScreens, MatchmakingStopsOnAnotherFaceWithANameToSuitAndCannotBeCancelled) {
  std::set<std::string> womensNames;
  std::set<std::string> mensNames;
  for (int seed = 1; seed <= 30; ++seed) {
    // Goes round all ten avatars: seed 9 gives 10, seed 10 gives 1. Over 30 seeds each is the
    // player's own three times.
    const int own = seed % duel::avatarCount + 1;
    game.store().writeInt("UserProfile", own);
    game.setSeed(seed);
    game.startAt([] { return routes().duelMatchmaking(); });
    EXPECT_THAT(game.view().texts(), ElementsAre("ABC"));
    ASSERT_TRUE(game.waitUntil([] { return globals.CompProfile != 0; }, 3.0));
    // Pressed once the opponent is chosen; the match must go on as if nothing had happened, and
    // reach the play area between 1.45 and 1.55 s later.
    game.back();
    game.wait(1.45);

    EXPECT_NE(globals.CompProfile, own);
    EXPECT_THAT(game.view().texts(), ElementsAre("ABC", globals.CompName));
    EXPECT_EQ(game.view().get(duel::battlePhoto(globals.CompProfile)).center().x, 550);
    (globals.CompProfile <= 5 ? womensNames : mensNames).insert(globals.CompName);
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "MP_PlayArea");
  }
  // Avatars up to 5 draw from one list of names and the rest from another, so no name may turn up
  // in both.
  for (const std::string& name : womensNames) EXPECT_FALSE(mensNames.contains(name));
  // A pick equal to the player's own avatar moves on by one, and from 10 round to 1; any other
  // pick stays.
  EXPECT_EQ(duel::computerAvatar(5, 5), 6);
  EXPECT_EQ(duel::computerAvatar(10, 10), 1);
  EXPECT_EQ(duel::computerAvatar(4, 5), 4);
}

TEST_F(DuelScreens, TheResultFavoursTheWinnerAndCountsOnlyAWin) {
  struct Case {
    int winner;
    const char* title;
    int wins;
    int winnersAvatar;
    int losersAvatar;
    const char* losersSide;
    double losersSideX;
  };
  game.store().writeInt("UserWinning", 5);
  // The cases run in this order on one save: the win raises the count from 5 to 6, and the defeat
  // leaves it at 6.
  for (const Case& each :
       {Case{duel::playerWon, "LCS_YOU-WIN.png", 6, 1, 6, "LCS_BG1.png", 576},
        Case{duel::computerWon, "LCS_Defeat.png", 6, 6, 1, "LCS_BG2.png", 192}}) {
    openResult(each.winner);
    EXPECT_EQ(keys::UserWinning.read(), each.wins);
    game.wait(1.5);
    const harness::View view = game.view();
    EXPECT_THAT(view.get(each.title).center(), IsNear(Vec2{384, 850}, 0.01));
    // The loser's photo ends at 0.7 of the winner's size.
    EXPECT_NEAR(view.get(duel::battlePhoto(each.losersAvatar)).box.size.x,
                view.get(duel::battlePhoto(each.winnersAvatar)).box.size.x * 0.7, 0.01);
    EXPECT_EQ(view.pictures("LCS_BG").back().image, each.losersSide);
    // In a window 768 wide, 576 is the middle of the right half and 192 that of the left, so the
    // loser's background covers the loser's side.
    EXPECT_THAT(view.get(each.losersSide).center(), IsNear(Vec2{each.losersSideX, 512}, 0.01));
  }
}

TEST_F(DuelScreens, TheResultLeadsToOneMatchmakingOrByTheBackKeyToTheTitle) {
  openResult(duel::playerWon);
  game.wait(1.3);
  EXPECT_EQ(scenesAfterDoubleTap("LCS_Contine.png"), 1);
  EXPECT_EQ(game.screen(), "MultiPlayArea_Start");
  // Going on to the next match must not count the same win twice.
  EXPECT_EQ(keys::UserWinning.read(), 1);

  openResult(duel::computerWon);
  game.wait(1.0);
  game.back();
  game.step();
  EXPECT_EQ(game.screen(), "Main_Screen");
}

}  // namespace
}  // namespace duel_test
