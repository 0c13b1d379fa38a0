/*
 * Checks what a launch leaves in the save and the globals: after an earlier launch was cut short
 * at some write, after the first-launch flag was damaged, and with values that are due for repair
 * or out of range. One test instead takes away a game file and expects the launch to name it.
 * Where the whole save matters, holdsExactly compares it with a table, so a surplus key fails as
 * surely as a wrong value.
 */
#include <fstream>
#include <limits>
#include <set>
#include <variant>

#include "app/application.h"
#include "app/save_keys.h"
#include "engine/asset_error.h"
#include "harness/temporary_folder.h"
#include "platform/database.h"
#include "platform/folders.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/save_file.h"
#include "screens/all_routes.h"
#include "slice_rush/rules.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Values = std::map<std::string, platform::SaveFile::Value>;

// The complete save after a first launch. A default that is added, dropped or changed must be
// changed here too, except the number of chillis, which follows the rules header.
const Values firstLaunch{{"FirstTimeLaunchKQ", true},
                         {"FirstTimeLaunchKQ2", true},
                         {"TotalLevelOpen", 1},
                         {"ScoreCNT", 150},
                         {"UserName", "ABC"},
                         {"UserGender", 1},
                         {"UserProfile", 1},
                         {"FirstEnter", false},
                         {"UserWinning", 0},
                         {"PizzaHitLevel", 1},
                         {"PHLevelOpen", 1},
                         {"SelectedCutter", 1},
                         {"PCBestScore", 0},
                         {"SRSelectedLevel", 1},
                         {"SRLevelHint", slice_rush::startingChillis},
                         {"SRInstruction", false}};

// The test library's printer puts quotes round text, so a saved text "1" can be told from the
// number 1 in a failure.
std::string shown(const platform::SaveFile::Value& value) {
  return std::visit([](const auto& held) { return testing::PrintToString(held); }, value);
}

/// Names each key that the save holds otherwise than expected, or holds where none is expected.
testing::AssertionResult holdsExactly(const Values& saved, const Values& expected) {
  // Gathers the keys of both sides, so that a key held by one alone is looked at too. The set also
  // lists the differences in key order.
  std::set<std::string> keys;
  for (const Values* values : {&saved, &expected}) {
    for (const auto& [key, value] : *values) keys.insert(key);
  }
  std::string differences;
  for (const std::string& key : keys) {
    const auto savedValue = saved.find(key);
    const auto expectedValue = expected.find(key);
    const bool isSaved = savedValue != saved.end();
    const bool isExpected = expectedValue != expected.end();
    // Values of different types are unequal, so a saved number 1 does not pass for true.
    if (isSaved && isExpected && savedValue->second == expectedValue->second) continue;
    if (!differences.empty()) differences += "; ";
    // A missing score would read: ScoreCNT: 150 expected, none saved.
    differences += key + ": " + (isExpected ? shown(expectedValue->second) : "none") +
                   " expected, " + (isSaved ? shown(savedValue->second) : "none") + " saved";
  }
  if (differences.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differences;
}

// Derives from nothing, so a handler for std::exception does not catch it, and EXPECT_THROW can
// tell it from a real error.
struct Killed {};

/// Passes everything on to the real save, until the program is killed in place of a write.
class DoomedStore : public engine::Store {
public:
  // Keeps a reference, so the save must outlive this store. With writesLeft at 0 the very first
  // write throws.
  DoomedStore(Store& save, int writesLeft) : save_(save), writesLeft_(writesLeft) {}

  bool holds(const std::string& key, engine::ValueKind kind) const override {
    return save_.holds(key, kind);
  }
  bool readBool(const std::string& key) const override { return save_.readBool(key); }
  int readInt(const std::string& key) const override { return save_.readInt(key); }
  std::string readText(const std::string& key) const override { return save_.readText(key); }
  void writeBool(const std::string& key, bool value) override { alive().writeBool(key, value); }
  void writeInt(const std::string& key, int value) override { alive().writeInt(key, value); }
  void writeText(const std::string& key, const std::string& value) override {
    alive().writeText(key, value);
  }
  // Passed on without being counted: the limit is on writes alone.
  void flush() override { save_.flush(); }

private:
  Store& alive() {
    // Compares first and counts down after, so with 2 left two writes pass and the third throws
    // before it reaches the save.
    if (writesLeft_-- == 0) throw Killed();
    return save_;
  }

  Store& save_;
  int writesLeft_;
};

TEST(FirstLaunch, EndsWithEveryDefaultWhereverAnEarlierOneWasKilled) {
  // At 18, eighteen writes pass and the nineteenth throws, so the launch must make at least
  // nineteen. If it comes to make fewer, EXPECT_THROW fails and this bound has to follow.
  for (int writes = 0; writes < 19; ++writes) {
    harness::Harness game;
    {
      // The inner block ends the killed application before the game starts again on the same
      // store. What the application is given is declared ahead of it, and so is destroyed after
      // it.
      platform::SdlGraphics graphics(platform::assetFolder());
      DoomedStore store(game.store(), writes);
      engine::PushService push;
      app::Application killed({graphics, game.audio(), store, game.host(), game.ads(), push},
                              platform::assetFolder(), 1, screens::allRoutes(), {});
      EXPECT_THROW(killed.launch(), Killed);
    }
    game.start();
    EXPECT_TRUE(holdsExactly(game.saveFile().values(), firstLaunch))
        << "killed after " << writes << " writes";
    // The save alone is not enough: the second launch must also have loaded the score into the
    // globals.
    EXPECT_EQ(app::globals.ScoreCNT, 150);
  }
}

TEST(FirstLaunch, NeverReplacesAValueThatReadsAndKeepsACopyOfWhatItResets) {
  const harness::TemporaryFolder folder;
  const fs::path kept = folder.path() / "damaged-1.sqlite";
  // The flag of the first launch holds another type, or what reads as no type at all.
  for (const char* damage : {"UPDATE progress SET type = 'int' WHERE key = 'FirstTimeLaunchKQ'",
                             "UPDATE progress SET value = 'yes' WHERE key = 'FirstTimeLaunchKQ'"}) {
    // Clears away the last round's save and its copy, so that the copy of this round is number 1
    // again.
    fs::remove_all(folder.path());
    harness::Harness game({.saveFolder = folder.path()});
    game.writeFirstLaunchDefaults();
    // These three differ from the defaults 1, 150 and ABC, so a reset would show.
    game.store().writeInt("TotalLevelOpen", 17);
    game.store().writeInt("ScoreCNT", 4321);
    game.store().writeText("UserName", "Ida");
    // The values must be in the file before the statement below changes it through a connection of
    // its own.
    game.store().flush();
    platform::Database(folder.path() / platform::SaveFile::fileName,
                       platform::Database::Access::readWrite)
        .execute(damage);

    game.start();
    // The damaged flag is expected back as true, while the three written values stay.
    Values expected = firstLaunch;
    expected["TotalLevelOpen"] = 17;
    expected["ScoreCNT"] = 4321;
    expected["UserName"] = "Ida";
    EXPECT_TRUE(holdsExactly(game.saveFile().values(), expected)) << damage;
    EXPECT_EQ(app::globals.ScoreCNT, 4321);
    EXPECT_EQ(app::globals.TotalLevelOpen, 17);
    ASSERT_TRUE(fs::exists(kept)) << damage;

    // The copy is the save as it was.
    fs::create_directories(folder.path() / "copy");
    fs::copy_file(kept, folder.path() / "copy" / platform::SaveFile::fileName);
    // Opened in a folder of its own, because SaveFile goes by a fixed file name and would
    // otherwise find the live save.
    const platform::SaveFile copy(folder.path() / "copy", [](const auto&) {});
    EXPECT_EQ(copy.readInt("ScoreCNT"), 4321);
    // The flag is still unreadable in the copy, which shows that the copy was made before the
    // reset.
    EXPECT_FALSE(copy.holds("FirstTimeLaunchKQ", engine::ValueKind::boolean));

    // A second start finds a sound save, so it changes nothing and makes no further copy.
    game.start();
    EXPECT_TRUE(holdsExactly(game.saveFile().values(), expected));
    EXPECT_FALSE(fs::exists(folder.path() / "damaged-2.sqlite"));
  }
}

TEST(FirstLaunch, NamesAGameFileThatIsMissingOrEmptyBeforeAnyScreen) {
  const harness::TemporaryFolder assets;
  // Links take the place of the files, so that one can be removed while the real asset folder
  // stays whole.
  for (const auto& file : fs::directory_iterator(platform::assetFolder()))
    fs::create_symlink(file, assets.path() / file.path().filename());
  harness::Harness game;
  platform::SdlGraphics graphics(platform::assetFolder());
  engine::PushService push;
  const engine::Services services{graphics,    game.audio(), game.store(),
                                  game.host(), game.ads(),   push};
  for (const std::string name : {"tap button.mp3", "Franklin Gothic Demi Regular.ttf",
                                 "SliceRush_LevelData.plist", "SR_Topings_11.png"}) {
    const fs::path file = assets.path() / name;
    // A name without a link would leave nothing to remove, so the test stops here.
    ASSERT_TRUE(fs::is_symlink(file)) << name;
    // The link has to go before an empty file is made, since opening a stream through it would
    // empty the real asset.
    fs::remove(file);
    // The first round runs with the file missing, the second with it present but empty.
    for (const bool empty : {false, true}) {
      if (empty) std::ofstream(file).close();
      bool built = false;
      app::Application broken(services, assets.path(), 1,
                              {.splash =
                                   [&] {
                                     // Records that the first screen was reached, which must not
                                     // happen when a file is bad.
                                     built = true;
                                     return std::make_unique<engine::Scene>();
                                   }},
                              {});
      EXPECT_THAT([&] { broken.launch(); },
                  testing::ThrowsMessage<engine::AssetError>(HasSubstr(name)));
      EXPECT_FALSE(built) << name;
    }
    // Restores the link, so that the next name is the only bad file in its turn.
    fs::remove(file);
    fs::create_symlink(platform::assetFolder() / name, file);
  }
}

using Launch = GameTest;

TEST_F(Launch, LoadsTheSaveAndRepairsTheLevelsOnlyOnce) {
  // With this flag false the level repair is due: PHLevelOpen rises from 0 to 1, while the 7 below
  // is kept.
  game.store().writeBool("FirstTimeLaunchKQ2", false);
  game.store().writeInt("PHLevelOpen", 0);
  game.store().writeInt("SRSelectedLevel", 7);
  game.store().writeInt("ScoreCNT", 999);
  game.store().writeText("UserName", "Ζωή");
  game.start();
  EXPECT_EQ(game.store().readInt("PHLevelOpen"), 1);
  EXPECT_EQ(game.store().readInt("SRSelectedLevel"), 7);
  EXPECT_EQ(app::globals.ScoreCNT, 999);
  EXPECT_EQ(app::globals.UserName, "Ζωή");

  // The repair has had its turn, so even -3 must stay. The values are noted after this write and
  // therefore include it.
  game.store().writeInt("PHLevelOpen", -3);
  const Values before = game.saveFile().values();
  game.start();
  EXPECT_TRUE(holdsExactly(game.saveFile().values(), before));
}

TEST_F(Launch, BringsSavedValuesIntoTheirRanges) {
  game.store().writeInt("TotalLevelOpen", 99);
  game.store().writeInt("UserProfile", 0);
  game.store().writeInt("SelectedCutter", 12);
  game.store().writeInt("ScoreCNT", std::numeric_limits<int>::max());
  // The line break goes before the cut to ten characters. The other way round, only nine would be
  // left.
  game.store().writeText("UserName", "Far\ntoo long a name");
  game.start();
  EXPECT_EQ(app::globals.TotalLevelOpen, app::keys::TotalLevelOpen.highest);
  EXPECT_EQ(app::globals.UserProfile, 1);
  EXPECT_EQ(app::keys::SelectedCutter.read(), 9);
  // Below half the maximum, so adding another amount of that size cannot overflow.
  EXPECT_LT(app::globals.ScoreCNT, std::numeric_limits<int>::max() / 2);
  EXPECT_EQ(app::globals.UserName, "Fartoo lon");
}

}  // namespace
