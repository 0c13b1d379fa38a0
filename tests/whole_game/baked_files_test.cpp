// Holds what is baked against what the game can ask for.
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "engine/particle_effect.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "harness/temporary_folder.h"
#include "main_game/rules.h"
#include "platform/folders.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using Numbers = std::vector<int>;

// Counts from 1, as the picture names do: upTo(3) gives 1, 2, 3, and upTo(0) gives nothing.
Numbers upTo(int last) {
  Numbers numbers(last);
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

/// Pictures whose names the game makes from one or two numbers.
struct Family {
  // Must match the quoted string in the game's code letter for letter, since the test compares the
  // two sets of patterns as well as the names made from them.
  const char* pattern;
  Numbers first;
  // The single 0 lets the inner loop run once for a pattern with one number; fmt ignores the
  // argument left over. An empty list would make no names at all.
  Numbers second = {0};
};

// A pattern may take several rows when its second range depends on the first: the two
// Pizza_Hit_Broken_Pizza rows make 2 × 2 + 3 × 6 = 22 names.
const std::vector<Family> families{
    {"Loading_{}.png", upTo(3)},
    {"MLS_Scroll_Obj_{}.png", upTo(5)},
    {"MS_Loading_{}.png", upTo(3)},
    {"MS_Lock_Anim_{}.png", upTo(14)},

    {"XQ_BS_Image_{}.png", upTo(15)},
    {"XQ_BS_ObjectBig_{}.png", upTo(15)},
    {"XQ_BS_ObjectPart_{}_{}.png", upTo(15), upTo(6)},
    // The last pin on the map has pictures of its own.
    {"XQ_LS_Levelicon_{}.png", {1, main_game::levelCount}},
    {"XQ_LS_Levelicon_Lock_{}.png", {1, main_game::levelCount}},
    {"XQ_OB_Pizza_{}.png", {1, 2, 3, 7}},
    {"XQ_PA_PizzaSmall_{}.png", {1, 2, 3, 7}},
    {"XQ_PA_pizza_{}_{}.png", upTo(3), upTo(6)},
    {"XQ_PA_wipe_ani_{}.png", upTo(7)},

    {"CPS_Battle_Photo_{}.png", upTo(10)},
    {"CPS_Photo_Big_{}.png", upTo(10)},
    {"CPS_Selection_Photo_{}.png", upTo(10)},
    {"MP_PA_Germs_{}.png", upTo(4)},
    {"MP_PA_PizzaPart_{}_{}.png", upTo(4), upTo(6)},
    {"MP_PA_Plate_Anim_{}.png", upTo(6)},
    {"MP_PA_Profile_{}.png", upTo(10)},
    {"MP_TT_Pizza_{}.png", upTo(6)},

    {"Pizza_Hit_Bomb_{}.png", upTo(9)},
    {"Pizza_Hit_Broken_Pizza_{}_{}.png", {1, 5}, upTo(2)},
    {"Pizza_Hit_Broken_Pizza_{}_{}.png", {2, 3, 4}, upTo(6)},
    {"Pizza_Hit_Cutter_{}.png", upTo(9)},
    {"Pizza_Hit_Pizza_{}.png", upTo(5)},
    {"Pizza_Hit_Pizza_Bomb_{}.png", upTo(5)},
    {"Pizza_Hit_Splace_{}.png", upTo(4)},
    {"Pizza_Hit_Unlock_{}.png", upTo(9)},

    {"SH_Hardles_{}.png", {2, 3}},
    {"SH_LF_PizzaCry_{}.png", upTo(6)},
    {"SH_Pizza_Midime_{}.png", upTo(9)},
    {"SH_Pizza_Small_{}.png", upTo(9)},
    {"SH_Plate_{}.png", upTo(2)},
    {"SH_SS_Pizza_UnLock_{}.png", upTo(9)},

    {"Instruction_Popup_{}.png", upTo(7)},
    {"SR_Lower_Roller_{}.png", upTo(5)},
    {"SR_Number_{}.png", upTo(3)},
    {"SR_PizzaCuttingPart_{}.png", upTo(4)},
    {"SR_Topings_{}.png", upTo(11)},
    {"SR_Upper_Roller_{}.png", upTo(4)},

    {"PC_2X_Img_{}.png", upTo(2)},
    {"PC_Bomb_Reach_{}.png", upTo(3)},
    {"PC_2X_Slice_{}_{}.png", upTo(2), upTo(2)},
    {"PC_Pizza_Big_{}_1.png", upTo(2)},
    {"PC_Pizza_Extra_Small_{}_5.png", upTo(2)},
    {"PC_Pizza_Half_{}_1.png", upTo(2)},
    {"PC_Pizza_Small_{}_2.png", upTo(2)},
    {"PC_Roller_Anim_{}.png", upTo(3)},
    {"PC_Targeted_Pizza_{}.png", upTo(9)},
    {"ThinkPizza_{}.png", upTo(2)},
};

/// The file names that stand in quotes in the game's code.
Names namesInTheCode() {
  // The comparison heeds case, hence both spellings of the font extension.
  const std::set<fs::path> extensions{".png", ".mp3", ".wav", ".plist", ".ttf", ".TTF", ".index"};
  Names names;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIR)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    // Splitting at each quote turns `load("a.png", 2)` into `load(`, `a.png` and `, 2)`. Pieces
    // outside the quotes are tested too, but seldom end in one of these extensions. A bare ".png"
    // is not taken for a name, because a path that is only a leading dot and letters has no
    // extension.
    for (std::string text; std::getline(file, text, '"');) {
      if (extensions.contains(fs::path(text).extension())) names.insert(text);
    }
  }
  return names;
}

// Looks at the top level of the folder only, and gives names without their path, the form in which
// they are compared with the names in the code.
Names bakedFiles() {
  Names names;
  for (const auto& entry : fs::directory_iterator(platform::assetFolder())) {
    names.insert(entry.path().filename());
  }
  // These go to the desktop's icon theme.
  std::erase_if(names, [](const std::string& name) { return name.starts_with("menu_icon_"); });
  return names;
}

// Derives from testing::Test and not from GameTest, whose destructor expects that no file was read
// during play: the tests here load files themselves once the game has started.
class BakedFiles : public testing::Test {
protected:
  BakedFiles() {
    game.startAt([] { return std::make_unique<engine::Scene>(); });
  }

  // The shot is saved but compared with nothing, so a small frame is enough.
  harness::Harness game{{.width = 80, .height = 136}};
};

// Equality works both ways: a file that is asked for but not baked fails, and so does a baked file
// that nothing asks for.
TEST_F(BakedFiles, AreExactlyThoseThatTheGameCanAskFor) {
  Names wanted;
  Names patterns;
  for (const Family& family : families) {
    patterns.insert(family.pattern);
    for (const int first : family.first) {
      for (const int second : family.second) {
        wanted.insert(fmt::format(fmt::runtime(family.pattern), first, second));
      }
    }
  }

  // Names with a brace are kept apart, as they are no files themselves; their files come from the
  // families above.
  Names patternsInTheCode;
  for (const std::string& name : namesInTheCode()) {
    (name.find('{') == std::string::npos ? wanted : patternsInTheCode).insert(name);
    // An effect names its pictures inside its own file, where the search of the code can't find
    // them.
    if (!name.ends_with(".plist")) continue;
    const auto file = engine::Plist::load(name);
    // Other plists have no such entry and add only their own name.
    if (!file.has("pictures")) continue;
    for (const auto& picture : engine::ParticleEffect::read(file).pictures) {
      wanted.insert(picture->name);
    }
  }
  // Catches a new pattern in the code that has no row in the table, and a row whose pattern has
  // left the code.
  EXPECT_THAT(patternsInTheCode, testing::ContainerEq(patterns));
  EXPECT_THAT(bakedFiles(), testing::ContainerEq(wanted));
}

// All the pictures go into one scene, so a single shot has to draw each of them.
TEST_F(BakedFiles, EveryPictureDraws) {
  for (const std::string& name : bakedFiles()) {
    if (name.ends_with(".png"))
      game.director().runningScene().addPicture(name, engine::windowCenter);
  }
  const harness::TemporaryFolder folder;
  EXPECT_NO_THROW(game.shot(folder.path() / "all.png"));
}

}  // namespace
