// Every button of every screen and popup, tapped twice in quick succession, before, across and
// after the moment its input gate opens; and every two buttons of a popup, one just after the
// other. The second tap may only act where the first has already led to another screen. Whatever it
// does, nothing fails, and input comes back on the screen that follows.
#include <algorithm>
#include <map>

#include "app/save_keys.h"
#include "box_cutter/game_over_screen.h"
#include "cutter_throw/result_screen.h"
#include "cutter_throw/shop_screen.h"
#include "duel/matchmaking_screen.h"
#include "duel/play_area.h"
#include "duel/profile_screen.h"
#include "duel/result_screen.h"
#include "duel/tutorial.h"
#include "engine/label.h"
#include "main_game/bonus_play_area.h"
#include "main_game/bonus_selection.h"
#include "main_game/level_map.h"
#include "main_game/level_play_area.h"
#include "main_game/menu_screen.h"
#include "main_game/objective_screen.h"
#include "main_game/result_screens.h"
#include "platform/save_file.h"
#include "shell/settings_screen.h"
#include "slice_hit/level_over_screen.h"
#include "slice_rush/completion_screen.h"
#include "slice_rush/failure_screen.h"
#include "support/game_test.h"

namespace {

using app::globals;
using engine::Seconds;
using engine::Vec2;
using harness::Harness;

/// From the moment the screen is built.
constexpr std::array firstTapTimes{0.55, 0.9, 1.5};
constexpr std::array gaps{0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5};
constexpr std::array pairGaps{0.05, 0.2};
/// After the second tap, before the two runs are compared.
constexpr Seconds settleTime = 2.5;
/// For the screen that follows to take input.
constexpr Seconds patience = 10;

/// Replaces an empty scene with the screen, by the usual fade, so that its input comes on at the
/// end of the fade, before its own gate opens.
void enter(Harness& game, const engine::SceneFactory& screen) {
  game.startAt([] { return std::make_unique<engine::Scene>(); });
  engine::Director& director = game.director();
  director.replaceScene(director.runningScene(), screen, engine::fade());
}

/// Pushes the screen over another, as a game does when a level ends.
void pushOver(Harness& game, const engine::SceneFactory& beneath,
              const engine::SceneFactory& screen, engine::Transition how) {
  enter(game, beneath);
  game.wait(1.5);
  engine::Director& director = game.director();
  director.pushScene(director.runningScene(), screen, how);
}

/// Opens a popup by its button, on a screen that has settled.
void tapOpen(Harness& game, const engine::SceneFactory& beneath, const std::string& button,
             const std::string& popup) {
  enter(game, beneath);
  game.wait(1.5);
  game.tapOn(button);
  game.waitUntil([&] { return std::ranges::count(game.openScreens(), popup) > 0; }, 1);
}

/// For a button whose work all shows at the tap, so that nothing tells its own from another's.
constexpr auto everything = "everything";

struct Screenful {
  std::string name;
  /// Leaves the game at the moment the screen or popup has been built.
  std::function<void(Harness&)> open;
  /// Empty for every picture that is not a backdrop: a screen whose every picture may be tapped
  /// twice without a second action. A play screen names the buttons that are not play.
  std::vector<std::string> buttons;
  /// Whose every two buttons are also tapped one after the other.
  bool isPopup = false;
  /// Buttons that act on every tap, as a switch does, or a video that pays for each viewing.
  std::vector<std::string> actOnEveryTap = {};
  /// What a button changes at once, by its own press: pictures, label texts ("..."), save keys,
  /// sounds, host calls, "globals", or `everything`.
  std::map<std::string, std::vector<std::string>> ownWork = {};
};

/// The table of routes is filled as the game launches.
engine::SceneFactory routeTo(engine::SceneFactory app::Routes::*route) {
  return [route] { return (app::routes().*route)(); };
}

std::vector<Screenful> everyScreen() {
  using namespace main_game;
  const auto mainLevel = [] {
    globals.isSelectedLevel = 3;
    return XQ_PlayArea::createScene();
  };
  /// Without its tutorial unless `taught` is false.
  const auto sliceRushBoard = [](int level, bool taught = true) {
    return [level, taught] {
      app::keys::SRInstruction.write(taught);
      app::keys::SRLevelHint.write(3);
      globals.SRSelectedLevel = level;
      globals.SRAdsCNT = 0;
      return app::routes().sliceRushBoard();
    };
  };
  const auto duelComputer = [] {
    globals.CompProfile = 6;
    globals.CompName = "Enzo";
  };
  const auto sliceHitRound = [] {
    globals.LevelCounter = 2;
    return app::routes().sliceHitRound();
  };
  const auto sliceHitLoss = [] {
    globals.LevelCounter = 7;
    globals.SliceHitScore = 27;
    globals.SliceHitVideoCNT = 4;
    globals.SliceHitAdsCNT = 1;
    return slice_hit::SliceHit_LevelOver::createScene();
  };
  const auto cutterLevel = [] {
    globals.PHLevelOpen = 4;
    return app::routes().cutterThrowLevel();
  };
  const auto cutterResult = [](int completed) {
    return [completed] {
      globals.PHLevelOpen = 5;
      globals.PhCompleted = completed;
      globals.PHScoreCounter = 3;
      return cutter_throw::Pizza_Hit_LevelFailed::createScene();
    };
  };

  return {
      // The shell
      {"Main_LevelScreen", [](Harness& g) { enter(g, routeTo(&app::Routes::hub)); }},
      {"SettingScreen_View",
       [](Harness& g) { enter(g, shell::SettingScreen_View::createScene); },
       {},
       false,
       {"SS_Sound_On.png", "SS_Music_On.png"},
       {{"SS_Sound_On.png", {"globals"}}, {"SS_Music_On.png", {"globals"}}}},
      // The main game
      {"FitSlice_LevelScreen", [](Harness& g) { enter(g, FitSlice_LevelScreen::createScene); }},
      {"XQ_Level_Screen",
       [](Harness& g) {
         g.store().writeInt(app::keys::TotalLevelOpen.name, 12);
         enter(g, XQ_Level_Screen::createScene);
       }},
      {"Objective_Screen",
       [](Harness& g) {
         enter(g, [] {
           globals.isSelectedLevel = 7;
           return Objective_Screen::createScene();
         });
       }},
      {"XQ_PlayArea",
       [=](Harness& g) { enter(g, mainLevel); },
       {"XQ_PA_Back.png", "XQ_PA_Pause.png", "btn_Video.png"},
       false,
       {"btn_Video.png"},
       // A video pays at once, and so does the purse on the screen.
       {{"btn_Video.png", {everything}}}},
      {"Pause_Screen",
       [=](Harness& g) { tapOpen(g, mainLevel, "XQ_PA_Pause.png", "Pause_Screen"); },
       {"SH_XQ_Closee.png", "XQ_PP_MainMenu.png", "XQ_PP_Resum.png", "XQ_PP_Restart.png"},
       true},
      {"XQ_Level_Complate",
       [](Harness& g) {
         g.store().writeInt(app::keys::TotalLevelOpen.name, 4);
         enter(g, [] {
           globals.isSelectedLevel = 3;
           return XQ_Level_Complate::createScene();
         });
       }},
      {"Times_Up", [](Harness& g) { enter(g, [] { return Times_Up::createScene(40, 60); }); }},
      {"Bonus_Selection", [](Harness& g) { enter(g, Bonus_Selection::createScene); }},
      {"Bonus_PlayArea",
       [](Harness& g) {
         enter(g, [] {
           globals.isWhichBonusSelect = 2;
           return Bonus_PlayArea::createScene();
         });
       },
       {"XQ_PA_Back.png", "XQ_PA_Pause.png"}},
      // The duel
      {"MP_Tutorial", [](Harness& g) { enter(g, duel::MP_Tutorial::createScene); }},
      {"MP_Tutorial2", [](Harness& g) { enter(g, duel::MP_Tutorial2::createScene); }},
      {"ChangeProfileScreen",
       [](Harness& g) { enter(g, duel::ChangeProfileScreen::createScene); },
       {},
       false,
       {},
       // The next button, which the first visit shows in place of the back button.
       {{"XQ_PA_Back.png", {"FirstEnter"}},
        {"XQS_Change_Avatar.png", {"holding CPS_Avatar_Popup.png"}}}},
      {"MultiPlayArea_Start", [](Harness& g) { enter(g, duel::MultiPlayArea_Start::createScene); }},
      {"MP_PlayArea",
       [=](Harness& g) {
         enter(g, [=] {
           duelComputer();
           return duel::MP_PlayArea::createScene();
         });
       },
       {"XQ_PA_Back.png"}},
      {"LevelFail",
       [=](Harness& g) {
         enter(g, [=] {
           duelComputer();
           globals.WhoWin = 1;
           return duel::LevelFail::createScene();
         });
       }},
      // The cutter throw
      {"Pizza_Hit_LevelScreen",
       [](Harness& g) { enter(g, routeTo(&app::Routes::cutterThrowGrid)); }},
      {"Pizza_Hit_PlayArea", [=](Harness& g) { enter(g, cutterLevel); }, {"XQ_PA_Back.png"}},
      {"Pizza_Hit_LevelFailed", [=](Harness& g) { enter(g, cutterResult(0)); }},
      {"Pizza_Hit_LevelFailed", [=](Harness& g) { enter(g, cutterResult(1)); }},
      {"Pizza_Hit_ShopScreen",
       [=](Harness& g) {
         pushOver(g, cutterResult(0), cutter_throw::Pizza_Hit_ShopScreen::createScene,
                  engine::noTransition);
       },
       {},
       true},
      // The slice hit
      {"CrustwedgeHit",
       [=](Harness& g) { enter(g, sliceHitRound); },
       {"XQ_PA_Back.png", "SH_Pause.png"},
       false,
       {},
       {{"XQ_PA_Back.png", {"globals"}}}},
      {"SliceHit_PauseScreen",
       [=](Harness& g) { tapOpen(g, sliceHitRound, "SH_Pause.png", "SliceHit_PauseScreen"); },
       {"SH_XQ_Closee.png", "SH_XQ_PlayBtn.png", "SH_XQ_CrustwedgeIcon.png",
        "SH_XQ_LevelScreenIcon.png"},
       true},
      {"SliceHit_LevelOver",
       [=](Harness& g) { enter(g, sliceHitLoss); },
       {},
       true,
       {},
       {{"SH_LF_Home.png", {"globals"}}, {"SH_LF_Restart.png", {"globals"}}}},
      // The slice rush
      {"SliceRush_LevelScreen",
       [](Harness& g) {
         g.store().writeInt(app::keys::SRSelectedLevel.name, 9);
         enter(g, routeTo(&app::Routes::sliceRushList));
       }},
      {"Slice_Rush",
       [=](Harness& g) { enter(g, sliceRushBoard(4)); },
       {"SR_LS_BackButton.png", "SR_HintBtn.png"},
       false,
       {"SR_HintBtn.png"}},
      {"Slice_Rush",
       [=](Harness& g) { enter(g, sliceRushBoard(1, false)); },
       {"SR_LS_BackButton.png", "SR_HintBtn.png"},
       false,
       {"SR_HintBtn.png"}},
      {"SliceRush_LevelCompletion",
       [](Harness& g) {
         enter(g, [] {
           globals.SRSelectedLevel = 2;
           return slice_rush::SliceRush_LevelCompletion::createScene();
         });
       },
       {},
       true},
      {"SliceRush_LevelFiled",
       [=](Harness& g) {
         pushOver(
             g, sliceRushBoard(2),
             [] {
               globals.targetSlice = 2;
               return slice_rush::SliceRush_LevelFiled::createScene();
             },
             engine::noTransition);
       },
       {},
       true},
      // The box cutter
      {"Pizza_Cutter_Box",
       [](Harness& g) { enter(g, routeTo(&app::Routes::boxCutterGame)); },
       {"XQ_PA_Back.png"},
       false,
       {},
       {{"XQ_PA_Back.png", {"throw.mp3"}}}},
      {"PizzaCutter_GameOver",
       [](Harness& g) {
         pushOver(
             g, routeTo(&app::Routes::boxCutterGame),
             [] {
               globals.PCCurrentScore = 120;
               return box_cutter::PizzaCutter_GameOver::createScene();
             },
             engine::fade());
       },
       {},
       true},
  };
}

/// What a run leaves behind.
struct Outcome {
  std::map<std::string, platform::SaveFile::Value> saved;
  app::Globals globals;
  std::vector<std::string> screens;
  int scenes;
  bool input;

  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << testing::PrintToString(outcome.screens) << " in " << outcome.scenes << " scenes, input "
       << (outcome.input ? "on" : "off") << ", saved";
  for (const auto& [key, value] : outcome.saved) {
    *out << ' ' << key << '=';
    std::visit([&](const auto& each) { *out << each; }, value);
  }
}

void PrintTo(const Screenful& screen, std::ostream* out) {
  *out << screen.name;
}

/// Two taps, the second `gap` after the first; one that has no point is left out.
struct Taps {
  Seconds first;
  std::optional<Vec2> firstPoint;
  Seconds gap;
  std::optional<Vec2> secondPoint;
};

/// A tap, or the one step that it takes.
void tapOrStep(Harness& game, const std::optional<Vec2>& point) {
  point ? game.tap(*point) : game.step();
}

struct Played {
  Outcome outcome;
  /// The second tap came while the screens that took the first were all still there.
  bool secondTapMet;
  bool inputCameBack;
};

class Presses : public testing::TestWithParam<Screenful> {
protected:
  /// A run of the game of its own, on a save of its own.
  Played play(const Taps& taps) const {
    Harness game({.seed = 7});
    game.writeFirstLaunchDefaults();
    GetParam().open(game);
    game.wait(taps.first);
    const auto scene = &game.director().runningScene();
    const auto screens = game.openScreens();
    tapOrStep(game, taps.firstPoint);
    game.wait(taps.gap - engine::stepTime);
    const bool met = &game.director().runningScene() == scene && game.openScreens() == screens &&
                     !game.director().isInTransition();
    tapOrStep(game, taps.secondPoint);
    game.wait(settleTime);
    Played run{
        .outcome = {game.saveFile().values(), globals, game.openScreens(),
                    game.director().sceneCount(), game.director().acceptsInput()},
        .secondTapMet = met,
        .inputCameBack = game.waitUntil([&] { return game.director().acceptsInput(); }, patience)};
    EXPECT_THAT(game.filesReadDuringPlay(), testing::IsEmpty());
    return run;
  }

  /// The buttons as they are seen at that moment of the screen's life.
  std::vector<harness::Seen> buttonsAt(Seconds time) const {
    Harness game({.seed = 7});
    game.writeFirstLaunchDefaults();
    GetParam().open(game);
    game.wait(time);
    const std::vector<std::string>& named = GetParam().buttons;
    std::vector<harness::Seen> buttons;
    std::vector<std::string> seen;
    for (const harness::Seen& each : game.view().nodes) {
      if (each.image.empty() || std::ranges::count(seen, each.image) > 0) continue;
      const bool isBackdrop = each.box.size.x * each.box.size.y > 0.3 * 768 * 1024;
      const bool wanted = named.empty() ? !isBackdrop : std::ranges::count(named, each.image) > 0;
      if (!wanted) continue;
      seen.push_back(each.image);
      buttons.push_back(each);
    }
    // The topmost first, as a finger meets them.
    std::ranges::reverse(buttons);
    return buttons;
  }

  /// Of two quick taps, one at most acts: the game ends as if the other had not been made.
  void expectSecondTapIsHarmless(const Taps& taps, const std::string& what,
                                 bool mayActTwice = false) const {
    SCOPED_TRACE(what);
    const Played twice = play(taps);
    EXPECT_TRUE(twice.inputCameBack) << "input stayed off on " << twice.outcome.screens.front();
    if (!twice.secondTapMet || mayActTwice) return;
    const Played firstOnly = play({taps.first, taps.firstPoint, taps.gap, std::nullopt});
    if (twice.outcome == firstOnly.outcome) return;
    const Played secondOnly = play({taps.first, std::nullopt, taps.gap, taps.secondPoint});
    EXPECT_EQ(twice.outcome, secondOnly.outcome)
        << "with the first alone, " << testing::PrintToString(firstOnly.outcome);
  }
};

TEST_P(Presses, TheSecondOfTwoQuickTapsDoesNothingMore) {
  for (const Seconds first : firstTapTimes) {
    for (const harness::Seen& button : buttonsAt(first)) {
      for (const Seconds gap : gaps) {
        expectSecondTapIsHarmless(
            {first, button.center(), gap, button.center()},
            fmt::format("{} twice at {} s, {} s apart", button.image, first, gap),
            std::ranges::count(GetParam().actOnEveryTap, button.image) > 0);
      }
    }
  }
}

using PopupPresses = Presses;

TEST_P(PopupPresses, TheSecondButtonDoesNothingAfterTheFirst) {
  constexpr Seconds first = 1.5;
  const auto buttons = buttonsAt(first);
  for (const harness::Seen& a : buttons) {
    for (const harness::Seen& b : buttons) {
      if (a.image == b.image) continue;
      for (const Seconds gap : pairGaps) {
        expectSecondTapIsHarmless({first, a.center(), gap, b.center()},
                                  fmt::format("{} and {} s later {}", a.image, gap, b.image));
      }
    }
  }
}

/// A node as a tap may change it: how it stands in its parent, and what it shows.
struct NodeState {
  std::string path;  ///< The indices of it and its parents among their siblings.
  std::string shows;
  Vec2 position;
  Vec2 scale;
  double rotation;
  int opacity;
  bool visible;
  bool moving;

  /// Where it stands among its siblings is left out: a rule may change the order in which they
  /// are drawn at every touch.
  auto look() const {
    return std::tie(shows, position.x, position.y, scale.x, scale.y, rotation, opacity, visible,
                    moving);
  }
};

/// Everything a tap may reach, at one moment.
struct Moment {
  std::vector<NodeState> nodes;
  std::vector<std::string> sounds;
  std::vector<std::string> hostCalls;
  std::map<std::string, platform::SaveFile::Value> saved;
  app::Globals globals;
};

std::string pathOf(const engine::Node& node) {
  std::string path;
  for (const engine::Node* each = &node; each->parent(); each = each->parent()) {
    const auto& siblings = each->parent()->children();
    const auto place =
        std::ranges::find_if(siblings, [&](const auto& s) { return s.get() == each; });
    path = fmt::format("/{}{}", place - siblings.begin(), path);
  }
  return path;
}

void noteNodes(const engine::Node& node, const std::string& path, std::vector<NodeState>& nodes) {
  std::string shows;
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    shows = sprite->pictureName();
  } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
    shows = '"' + label->text() + '"';
  } else if (!node.children().empty()) {
    // A bare node is known by its first picture, as a popup by its card.
    if (const auto* card = dynamic_cast<const engine::Sprite*>(node.children().front().get())) {
      shows = "holding " + card->pictureName();
    }
  }
  nodes.push_back({path, shows, node.position(), node.scale(), node.rotation(), node.opacity(),
                   node.isVisible(), node.isRunningActions()});
  for (std::size_t i = 0; i < node.children().size(); ++i) {
    noteNodes(*node.children()[i], fmt::format("{}/{}", path, i), nodes);
  }
}

/// Of a run whose sounds and host calls so far are in `heard`.
Moment momentOf(Harness& game, Moment& heard) {
  std::ranges::copy(game.takeSoundNames(), std::back_inserter(heard.sounds));
  std::ranges::copy(game.takeHostCalls(), std::back_inserter(heard.hostCalls));
  Moment moment{.sounds = heard.sounds,
                .hostCalls = heard.hostCalls,
                .saved = game.saveFile().values(),
                .globals = globals};
  noteNodes(game.director().runningScene(), "", moment.nodes);
  return moment;
}

/// Where the moment of a run with the tap differs from the same moment of one without, leaving out
/// what the press itself does: the pressed button and what it carries, its sound, and what its
/// table entry says it changes at once.
std::optional<std::string> differenceOf(Moment tapped, const Moment& untouched,
                                        const std::string& button, const std::string& buttonPath,
                                        const std::vector<std::string>& ownWork) {
  // The press may animate what holds the button, as a card of a list.
  const auto isOwn = [&](const NodeState& node) {
    return node.path.starts_with(buttonPath + '/') ||
           (buttonPath + '/').starts_with(node.path + '/') ||
           std::ranges::count(ownWork, node.shows) > 0;
  };
  const auto isOwnWork = [&](const std::string& each) {
    return each == "tap button.mp3" || std::ranges::count(ownWork, each) > 0;
  };
  std::erase_if(tapped.sounds, isOwnWork);
  std::erase_if(tapped.hostCalls, isOwnWork);
  // A press that ends play at once leaves out what play would have done.
  Moment other = untouched;
  std::erase_if(other.sounds, isOwnWork);
  if (tapped.sounds != other.sounds) {
    return "sounds " + testing::PrintToString(tapped.sounds) + " in place of " +
           testing::PrintToString(other.sounds);
  }
  if (tapped.hostCalls != untouched.hostCalls) {
    return "host calls " + testing::PrintToString(tapped.hostCalls);
  }
  for (const auto& [key, value] : tapped.saved) {
    const auto stored = untouched.saved.find(key);
    const bool same = stored != untouched.saved.end() && stored->second == value;
    if (!same && std::ranges::count(ownWork, key) == 0) return "the saved " + key;
  }
  if (!(tapped.globals == untouched.globals) && std::ranges::count(ownWork, "globals") == 0) {
    return std::string("the globals");
  }
  const auto describe = [](const NodeState& node) {
    return fmt::format("{} {} at ({}, {}) scale ({}, {}) turned {} opacity {}{}{}", node.path,
                       node.shows, node.position.x, node.position.y, node.scale.x, node.scale.y,
                       node.rotation, node.opacity, node.visible ? "" : " hidden",
                       node.moving ? " moving" : "");
  };
  std::vector<NodeState>& others = other.nodes;
  for (std::vector<NodeState>* nodes : {&tapped.nodes, &others}) {
    std::erase_if(*nodes, isOwn);
    std::ranges::sort(*nodes, {}, &NodeState::look);
  }
  for (std::size_t i = 0; i < std::max(tapped.nodes.size(), others.size()); ++i) {
    if (i < tapped.nodes.size() && i < others.size() &&
        tapped.nodes[i].look() == others[i].look()) {
      continue;
    }
    return fmt::format("{} in place of {} (the tap was on {})",
                       i < tapped.nodes.size() ? describe(tapped.nodes[i]) : "nothing",
                       i < others.size() ? describe(others[i]) : "nothing", button);
  }
  return std::nullopt;
}

/// The moments from the tap's down until just before the quickest press acts, or until the tap
/// has led to another screen, a popup or a transition.
constexpr Seconds watchTime = 0.15;

/// A tap on a button reaches nothing else: up to the moment its action runs, the game goes as it
/// would without the tap, but for the button and what the press does itself.
TEST_P(Presses, ATapOnAButtonReachesNothingElse) {
  constexpr Seconds tapTime = 1.5;
  const auto started = [&](Harness& game) {
    game.writeFirstLaunchDefaults();
    GetParam().open(game);
    game.wait(tapTime);
  };
  std::vector<Moment> untouched;
  {
    Harness game({.seed = 7});
    started(game);
    game.takeSoundNames();
    game.takeHostCalls();
    Moment heard;
    untouched.push_back(momentOf(game, heard));
    for (Seconds t = 0; t <= watchTime + engine::stepTime; t += engine::stepTime) {
      game.step();
      untouched.push_back(momentOf(game, heard));
    }
  }
  for (const harness::Seen& button : buttonsAt(tapTime)) {
    SCOPED_TRACE(button.image);
    Harness game({.seed = 7});
    started(game);
    game.takeSoundNames();
    game.takeHostCalls();
    Moment heard;
    engine::Scene* scene = &game.director().runningScene();
    const auto screens = game.openScreens();
    std::vector<engine::Node*> nodes;
    game.director().runningScene().collect(nodes);
    // The topmost, as a finger meets it.
    const auto pressed = std::find_if(nodes.rbegin(), nodes.rend(), [&](engine::Node* each) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(each);
      return sprite && sprite->isShown() && sprite->pictureName() == button.image &&
             sprite->containsWindowPoint(button.center());
    });
    ASSERT_NE(pressed, nodes.rend());
    const std::string buttonPath = pathOf(**pressed);
    const auto ownWork = GetParam().ownWork.contains(button.image)
                             ? GetParam().ownWork.at(button.image)
                             : std::vector<std::string>{};
    if (std::ranges::count(ownWork, everything) > 0) continue;
    const auto stillThere = [&] {
      return &game.director().runningScene() == scene && !scene->isLeaving() &&
             !game.director().isInTransition() && game.openScreens() == screens;
    };
    const auto expectSame = [&](std::size_t moment, const char* when) {
      if (!stillThere()) return false;
      const auto difference =
          differenceOf(momentOf(game, heard), untouched[moment], button.image, buttonPath, ownWork);
      EXPECT_FALSE(difference) << when << ": " << difference.value_or("");
      return !difference;
    };
    game.down(button.center());
    if (!expectSame(0, "after the down")) continue;
    game.step();
    if (!expectSame(1, "before the up")) continue;
    game.up(button.center());
    if (!expectSame(1, "after the up")) continue;
    for (std::size_t moment = 2; moment < untouched.size(); ++moment) {
      game.step();
      if (!expectSame(moment, "later")) break;
    }
  }
}

std::string nameOf(const testing::TestParamInfo<Screenful>& info) {
  return fmt::format("{}_{}", info.index, info.param.name);
}

std::vector<Screenful> everyPopup() {
  std::vector<Screenful> popups = everyScreen();
  std::erase_if(popups, [](const Screenful& each) { return !each.isPopup; });
  return popups;
}

INSTANTIATE_TEST_SUITE_P(Every, Presses, testing::ValuesIn(everyScreen()), nameOf);
INSTANTIATE_TEST_SUITE_P(Every, PopupPresses, testing::ValuesIn(everyPopup()), nameOf);

}  // namespace
