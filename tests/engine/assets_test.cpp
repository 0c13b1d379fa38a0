/*
 * Checks what happens when the game's data is faulty or cut short, and that a particle effect
 * plays only on demand. Faulty data has to raise an AssetError whose message leads to the file and
 * the entry at fault. The index tests write small files to a temporary folder and read them
 * through Assets, which takes pictures.index when it is built and files.index when checkFiles
 * runs.
 */
#include <fstream>

#include "engine/asset_error.h"
#include "engine/engine_test.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/physics/shape_file.h"
#include "engine/plist_text.h"
#include "harness/temporary_folder.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

using GameAssets = EngineTest;

TEST_F(GameAssets, ABadOneIsAnErrorThatNamesTheFileAndTheEntry) {
  const Plist levels =
      plistOf(entry("Level_3", tagged("dict", entry("Count", tagged("integer", "-4")) +
                                                  entry("Point", tagged("string", "{ 1;2 }")))));
  // Count is a good number, so the cases below fail on the type or the range asked for, not on the
  // entry itself.
  EXPECT_EQ(levels["Level_3"]["Count"].asInt(), -4);

  const harness::TemporaryFolder folder;
  // Each call overwrites the same file. The unnamed stream closes at the end of its statement, so
  // the text is on disk before Assets reads it.
  const auto readIndex = [&](const char* text) {
    std::ofstream(folder.path() / "pictures.index") << text;
    return Assets(game.director().services().graphics, folder.path());
  };

  struct Case {
    // Put off until the matcher calls it, so that the error is raised where it can be caught.
    std::function<void()> use;
    std::string file, entry;
  };
  // A number in an entry's path is a position in an array, as in fixtures/0. An index line that
  // can be read but holds a bad size is named by its own picture, B.png. A line that cannot be
  // read has no name to give, so the message points to the entry before it, A.png.
  const std::vector<Case> cases{
      {[&] { scene().addPicture("Nothing.png", {}); }, "Nothing.png", ""},
      {[&] {
         scene().addLabel("A", {"Nothing.ttf", 20}, {});
       },
       "Nothing.ttf", ""},
      {[] { Plist::load("Nothing.plist"); }, "Nothing.plist", ""},
      {[] { Plist::parse("<plist><dict><key>", "Cut.plist"); }, "Cut.plist", ""},
      {[] { Plist::parse("", "Empty.plist"); }, "Empty.plist", ""},
      {[&] { levels["Level_3"]["Target"]; }, "Test.plist", "Level_3/Target"},
      {[&] { levels["Level_3"]["Count"].asBool(); }, "Test.plist", "Level_3/Count"},
      {[&] { levels["Level_3"]["Count"].asInt(1, 3); }, "Test.plist", "Level_3/Count"},
      {[&] { levels["Level_3"]["Point"].asPoint(); }, "Test.plist", "Level_3/Point"},
      {[&] { ParticleEffect::read(levels); }, "Test.plist", "additive"},
      {[] { ShapeFile(barShapes("STAR"), ""); }, "Test.plist", "Bar/fixtures/0/fixture_type"},
      {[] { ShapeFile(barShapes("POLYGON", "{ 5,-5 }"), ""); }, "Test.plist", "polygons/1"},
      {[] { ShapeFile(barShapes("POLYGON", "{ 1e300,1e300 }"), ""); }, "Test.plist",
       "polygons/1/2"},
      {[] { ShapeFile(barShapes("POLYGON", "{ 50,10 }", "1e308"), ""); }, "Test.plist", "density"},
      {[&] { readIndex("9\t9\tA.png\n0\t9\tB.png\nend\n"); }, "pictures.index", "B.png"},
      {[&] { readIndex("9\t9\tA.png\nrubbish\nend\n"); }, "pictures.index", "A.png"},
      {[&] { readIndex("end\n").picture("A.png"); }, "pictures.index", "A.png"},
      {[&] { ShapeFile(barShapes(), "Test.plist").attach("Ball", scene()); }, "Test.plist", "Ball"},
  };
  for (const Case& bad : cases) {
    EXPECT_THAT(bad.use, testing::ThrowsMessage<AssetError>(
                             AllOf(HasSubstr(bad.file), HasSubstr(bad.entry))));
  }
}

TEST(GameIndexes, AreWholeOnlyUpToTheirClosingLine) {
  // The result is the text before the closing line. An index of nothing but that line is whole and
  // has no entries.
  const std::pair<const char*, const char*> whole[] = {
      {"9\t9\tA.png\n9\t9\tB.png\nend\n", "9\t9\tA.png\n9\t9\tB.png\n"},
      {"end\n", ""},
  };
  for (const auto& [index, entries] : whole) EXPECT_EQ(indexEntries(index, "files.index"), entries);

  // The closing line counts only in full: "end" without its line break may itself be cut, and
  // "legend" merely finishes with the same letters. A cut right after B.png looks tidy, and only
  // the missing last line gives it away.
  for (const std::string cut : {"A.png\nXQ_BS_Ob", "A.png\nB.png\n", "A.png\nen", "A.png\nend", "",
                                "\n", "A.png\nlegend\n"}) {
    EXPECT_THAT([&] { indexEntries(cut, "files.index"); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("files.index is damaged")))
        << cut;
  }
}

TEST_F(GameAssets, AnIndexCutShortIsNamedItself) {
  const harness::TemporaryFolder folder;
  const auto write = [&](const char* name, const std::string& text) {
    std::ofstream(folder.path() / name) << text;
  };
  // These are not real pictures, yet checkFiles accepts them below: it does not need to decode
  // them.
  write("A.png", "a picture");
  write("XQ_BS_Object.png", "a picture");
  write("pictures.index", "9\t9\tA.png\nend\n");
  auto& graphics = game.director().services().graphics;
  // The half name left at the cut must stay out of the message, or it would send the reader
  // looking for a picture that never existed.
  const auto namesTheIndex = [](const std::string& index) {
    return testing::Throws<AssetError>(
        AllOf(testing::Property(&AssetError::file, index),
              testing::Property(&AssetError::what, testing::Not(HasSubstr("XQ_BS_Ob")))));
  };

  write("files.index", "A.png\nXQ_BS_Object.png\nend\n");
  const Assets assets(graphics, folder.path());
  EXPECT_NO_THROW(assets.checkFiles());
  // The same Assets object now fails, because checkFiles reads this index afresh on each call.
  write("files.index", "A.png\nXQ_BS_Ob");
  EXPECT_THAT([&] { assets.checkFiles(); }, namesTheIndex("files.index"));

  write("pictures.index", "9\t9\tA.png\n9\t9\tXQ_BS_Ob");
  // The picture index is read on construction, so a new object is needed to meet the damaged one.
  EXPECT_THAT([&] { Assets(graphics, folder.path()); }, namesTheIndex("pictures.index"));
}

TEST_F(GameAssets, AParticleSystemIsStillUntilStartedAndThenPlaysOneBurst) {
  auto* smoke = scene().add<ParticleSystem>("BombSmoke.plist");
  steps(10);
  EXPECT_EQ(smoke->particleCount(), 0U);
  // The second round shows that a system whose particles have all died can be started again.
  for (int burst = 0; burst < 2; ++burst) {
    smoke->restartAt(windowCenter);
    steps(10);
    EXPECT_GT(smoke->particleCount(), 0U);
    game.wait(5);
    EXPECT_EQ(smoke->particleCount(), 0U);
  }
}

}  // namespace
