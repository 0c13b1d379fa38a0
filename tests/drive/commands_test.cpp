/*
 * Drives the game through text commands, one line at a time, and reads the answers as JSON.
 * Commands that act answer with a bare ok, a mistake with an error, and "state" with the screen,
 * the pictures, the store and whatever sounds and host calls have gathered. Asking for the state
 * empties those two lists, so the order of the questions matters. The game has to be started
 * before its state can be asked for.
 */
#include "drive/commands.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "harness/temporary_folder.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;

class Driver : public testing::Test {
protected:
  json ask(const std::string& line) { return json::parse(drive::execute(game, line)); }
  void tell(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) EXPECT_EQ(ask(line), json({{"ok", true}})) << line;
  }

  harness::Harness game{{.width = 100, .height = 170}};
};

TEST_F(Driver, PlaysTheGameAndReportsWhatHappenedSinceTheLastState) {
  tell({"set FirstTimeLaunchKQ true", "set ScoreCNT 7", R"(set UserName "A \"b\"")", "ad silent ",
        "start", "wait 4.5", "back", "tap 712 965"});
  json state = ask("state");
  EXPECT_EQ(state["screen"], "Main_LevelScreen");
  EXPECT_EQ(state["scenes"], 1);
  EXPECT_EQ(state["transition"], false);
  // The harness is made 100 by 170, yet the background reports 768 by 1024: places and sizes are
  // in the game's own units, not in the screenshot's pixels.
  EXPECT_EQ(state["nodes"][0], json::parse(R"({"image": "LS_BG.png", "x": 384, "y": 512, "w": 768,
                                               "h": 1024, "rotation": 0, "opacity": 255})"));
  EXPECT_EQ(state["sounds"], json::parse(R"([{"name": "tap button.mp3", "volume": 1}])"));
  EXPECT_EQ(state["host"], json::array({"exit dialog"}));
  EXPECT_EQ(state["store"]["ScoreCNT"], 7);
  EXPECT_EQ(state["store"]["UserName"], "A \"b\"");

  tell({"wait 0.4"});
  state = ask("state");
  EXPECT_EQ(state["screen"], "SettingScreen_View");
  EXPECT_EQ(state["sounds"], json::array());
  EXPECT_EQ(state["host"], json::array());
}

TEST_F(Driver, SavesAScreenshotOfTheSizeAskedFor) {
  const harness::TemporaryFolder folder;
  const std::string file = folder.path() / "two words.png";
  // The path holds a space, which must stay part of it, and the line ends in a carriage return,
  // which must not.
  tell({"start", "shot " + file + "\r"});
  std::array<char, 24> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  // A PNG holds its width and height in bytes 16 to 23, highest byte first: 0x64 is 100 and 0xAA
  // is 170. The length is given because the text contains zero bytes.
  EXPECT_EQ(std::string_view(&header[16], 8), std::string_view("\0\0\0\x64\0\0\0\xAA", 8));
}

TEST_F(Driver, AnswersAMistakeWithAnErrorAndGoesOn) {
  EXPECT_TRUE(ask("state").contains("error"));
  tell({"start"});
  for (const char* line : {"", "jump", "tap 1", "tap x y", "tap 1 2 3", "wheel 1 2", "wait 1m",
                           "back 2", "wait -1", "ad maybe", "set A 1.5", "set A 99999999999",
                           "set A {", "shot /no/such/folder/a.png", "\xff"}) {
    EXPECT_TRUE(ask(line).contains("error")) << line;
  }
  EXPECT_EQ(ask("state")["screen"], "Splace_Screen");
}

}  // namespace
