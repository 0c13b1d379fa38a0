// The real program, in a real window on a display of the test's own.
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "harness/temporary_folder.h"
#include "platform/folders.h"
#include "platform/save_file.h"
#include "platform/window_size.h"
#include "program/process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

auto isOneLineAbout(const std::string& subject) {
  return testing::AllOf(MatchesRegex("cindrelmo: [^\n]*\n"), HasSubstr(subject));
}

class Program : public testing::Test {
protected:
  Program() {
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "CINDRELMO_DEBUG"})
      unsetenv(name);
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    // Otherwise SDL may start a message bus of its own, which would outlive the test.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // The GL driver and the message bus keep memory when SDL unloads them, and by then have no
    // name to suppress. The tests that run the game in their own process look for leaks.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  }

  void openDisplay() {
    // The server prints the number it has chosen once it is ready.
    display.emplace(
        Words{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 2>/dev/null"},
        folder.path() / "display.txt");
    ASSERT_TRUE(eventually([&] { return display->output().ends_with('\n'); }));
    setenv("DISPLAY", (":" + std::to_string(std::stoi(display->output()))).c_str(), 1);
  }

  Process launch(Words arguments = {}, const fs::path& program = CINDRELMO_PROGRAM,
                 const std::string& outputName = "game.txt") const {
    arguments.insert(arguments.begin(), {"env", "--chdir=/", program});
    return {arguments, folder.path() / outputName};
  }

  std::string xdotool(Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, folder.path() / "xdotool.txt");
    EXPECT_EQ(tool.wait(), 0) << tool.output();
    return tool.output();
  }

  /// The windows that an `xdotool search` finds, which may be none. A search walks every window on
  /// the display and gives up if one goes while it looks, as the hidden window that SDL makes and
  /// drops while it sets up drawing may do; then it looks again.
  std::vector<std::string> searchWindows(Words arguments) const {
    arguments.insert(arguments.begin(), {"xdotool", "search"});
    for (int tries = 0; tries < 20; ++tries) {
      Process search(arguments, folder.path() / "search.txt");
      const std::optional<int> result = search.wait();
      const std::string output = search.output();
      if (output.find("X Error") != std::string::npos) continue;
      // It answers 1 when it has found nothing.
      EXPECT_TRUE(result == 0 || (result == 1 && output.empty())) << output;
      std::istringstream lines(output);
      std::vector<std::string> windows;
      for (std::string line; std::getline(lines, line);) windows.push_back(line);
      return windows;
    }
    ADD_FAILURE() << "every search met a window that went while it looked";
    return {};
  }

  /// The windows on the display that carry the game's name, which may be none. A search by name
  /// misses the failure box, whose name is only in UTF-8, so this asks each window for its name.
  std::vector<std::string> visibleWindows() const {
    std::vector<std::string> windows;
    for (const std::string& window :
         searchWindows({"--onlyvisible", "--maxdepth", "1", "--class", ""})) {
      // A window that has gone since has no name.
      Process name({"xdotool", "getwindowname", window}, folder.path() / "name.txt");
      if (name.wait() == 0 && name.output() == "Cindrelmo\n") windows.push_back(window);
    }
    return windows;
  }

  /// Waits for the box that tells of a failure, which opens once standard error has told of it
  /// and the game's own window has gone, and closes it as the player would. The game waits for
  /// that, and then leaves with 1. Standard error names the file in quotes, or says that an index
  /// is damaged.
  void expectFailureBox(Process& game, const std::string& file,
                        const std::string& gameWindow = "") const {
    ASSERT_TRUE(eventually([&] { return game.output().ends_with('\n'); })) << file;
    EXPECT_THAT(game.output(), isOneLineAbout(file.ends_with(".index") ? file + " is damaged"
                                                                       : "\"" + file + "\""));
    std::vector<std::string> windows;
    eventually([&] {
      windows = visibleWindows();
      return !windows.empty() || game.wait(0s).has_value();
    });
    ASSERT_EQ(windows.size(), 1U) << file << " left without a box";
    EXPECT_NE(windows.front(), gameWindow) << file;
    EXPECT_FALSE(game.wait(500ms)) << file << ": it waits for the player to read it";
    xdotool({"windowfocus", windows.front()});
    xdotool({"key", "Return"});
    EXPECT_EQ(game.wait(), 1) << file;
  }

  /// The game as `cmake --install` lays it out, in a folder of the test's own.
  fs::path install() const {
    fs::path prefix = folder.path() / "prefix";
    Process install({"cmake", "--install", BUILD_DIR, "--prefix", prefix},
                    folder.path() / "log.txt");
    EXPECT_EQ(install.wait(), 0) << install.output();
    return prefix;
  }

  /// Waits for the game's window, and gives it the keyboard.
  std::string focusWindow() const {
    const std::vector<std::string> found =
        searchWindows({"--sync", "--onlyvisible", "--name", "^Cindrelmo$"});
    if (found.empty()) return "";
    const std::string& window = found.front();
    xdotool({"windowfocus", window});
    return window;
  }

  /// Only the hub answers Escape with the exit dialog, so this tries until the game has got there.
  std::optional<int> quitFromTheHub(Process& game) const {
    eventually([&] {
      xdotool({"key", "Escape", "Right", "Return"});
      return game.wait(1s).has_value();
    });
    return game.wait(0s);
  }

  platform::SaveFile openSave() const {
    return {folder.path() / "cindrelmo",
            [](const auto& warning) { ADD_FAILURE() << warning.line; }};
  }

  harness::TemporaryFolder folder;
  std::optional<Process> display;
};

TEST_F(Program, ReachesTheHubQuitsByKeyboardAndKeepsTheSave) {
  ASSERT_NO_FATAL_FAILURE(openDisplay());
  Process first = launch();
  EXPECT_THAT(xdotool({"getwindowgeometry", focusWindow()}), HasSubstr("320x544"));
  ASSERT_EQ(quitFromTheHub(first), 0) << first.output();
  EXPECT_EQ(first.output(), "");
  EXPECT_EQ(openSave().readInt("ScoreCNT"), 150);

  openSave().writeInt("ScoreCNT", 777);
  Process second = launch({"--size", "200x300"});
  EXPECT_THAT(xdotool({"getwindowgeometry", focusWindow()}), HasSubstr("200x300"));
  ASSERT_EQ(quitFromTheHub(second), 0) << second.output();
  EXPECT_EQ(openSave().readInt("ScoreCNT"), 777);
}

TEST_F(Program, RunsFromWhereItIsInstalledAndIsPlayedWithTheMouse) {
  const fs::path prefix = install();
  for (const char* file : {"applications/org.cindrelmo.Cindrelmo.desktop",
                           "metainfo/org.cindrelmo.Cindrelmo.metainfo.xml", "man/man6/cindrelmo.6",
                           "icons/hicolor/48x48/apps/cindrelmo.png", "doc/cindrelmo/CREDITS.md",
                           "doc/cindrelmo/licenses/OFL-1.1.txt"}) {
    EXPECT_TRUE(exists(prefix / "share" / file)) << file;
  }

  ASSERT_NO_FATAL_FAILURE(openDisplay());
  setenv("CINDRELMO_DEBUG", "1", 1);
  // Wider than the game, which has a border on either side.
  const platform::WindowSize size{600, 512};
  Process game = launch({"--size", "600x512"}, prefix / "bin" / "cindrelmo");
  const std::string window = focusWindow();
  const platform::Frame frame = platform::gameFrame(size);
  const auto click = [&](int x, int y) {
    xdotool({"mousemove", "--window", window, std::to_string(frame.x + x * frame.width / 768),
             std::to_string(frame.y + (1024 - y) * frame.height / 1024), "click", "1", "sleep",
             "0.2"});
  };
  ASSERT_TRUE(eventually([&] {
    click(384, 728);  // The first tile of the hub.
    return game.output().find("Button clicked ENDED") != std::string::npos;
  }));
  // Play, OK and a plate: none of them is where the other screens have a button.
  EXPECT_TRUE(eventually([&] {
    click(390, 600);
    click(384, 235);
    click(384, 700);
    return openSave().readInt("ScoreCNT") > 150;
  })) << game.output();
}

TEST_F(Program, SleepsWhileMinimisedAndStillQuits) {
  ASSERT_NO_FATAL_FAILURE(openDisplay());
  Process game = launch();
  const std::string window = focusWindow();
  const auto isAsleep = [&] {
    const long before = game.wakeUps();
    std::this_thread::sleep_for(1s);
    return game.wakeUps() == before;
  };
  xdotool({"windowunmap", window});
  EXPECT_TRUE(eventually(isAsleep));
  xdotool({"windowmap", "--sync", window});
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(isAsleep());

  xdotool({"windowunmap", window});
  EXPECT_TRUE(eventually(isAsleep));
  kill(game.id(), SIGTERM);
  EXPECT_EQ(game.wait(), 0) << game.output();
}

TEST_F(Program, TellsOfADamagedSaveAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(openDisplay());
  std::ofstream(folder.path() / platform::SaveFile::fileName) << std::string(500, '?');
  Process game = launch({"--save-dir", folder.path()});
  focusWindow();
  EXPECT_EQ(quitFromTheHub(game), 0);
  EXPECT_THAT(game.output(), isOneLineAbout("damaged-1.sqlite"));
}

TEST_F(Program, ASecondCopyOnTheSameSaveSaysSoAndLeavesTheFirstAlone) {
  ASSERT_NO_FATAL_FAILURE(openDisplay());
  Process first = launch();
  const std::string window = focusWindow();
  ASSERT_TRUE(eventually([&] { return openSave().readInt("ScoreCNT") == 150; }));
  openSave().writeInt("ScoreCNT", 4321);

  Process second = launch({}, CINDRELMO_PROGRAM, "second.txt");
  std::string box;
  ASSERT_TRUE(eventually([&] {
    for (const std::string& found : searchWindows({"--onlyvisible", "--name", "^Cindrelmo$"})) {
      if (found != window) box = found;
    }
    return !box.empty();
  })) << second.output();
  EXPECT_FALSE(second.wait(500ms)) << "it waits for the player to read it";
  xdotool({"windowfocus", box});
  xdotool({"key", "Return"});
  EXPECT_EQ(second.wait(), 1);
  EXPECT_THAT(second.output(), isOneLineAbout("already running"));

  EXPECT_EQ(openSave().readInt("ScoreCNT"), 4321);
  xdotool({"windowfocus", window});
  ASSERT_EQ(quitFromTheHub(first), 0) << first.output();

  // A copy that was killed leaves nothing in the way.
  Process killed = launch({}, CINDRELMO_PROGRAM, "killed.txt");
  focusWindow();
  kill(killed.id(), SIGKILL);
  EXPECT_EQ(killed.wait(), -SIGKILL);
  Process next = launch({}, CINDRELMO_PROGRAM, "next.txt");
  focusWindow();
  EXPECT_EQ(quitFromTheHub(next), 0) << next.output();
  EXPECT_EQ(openSave().readInt("ScoreCNT"), 4321);
}

TEST_F(Program, WithNoDisplayItAnswersQuestionsButDoesNotPlay) {
  Process version = launch({"--version"});
  EXPECT_EQ(version.wait(), 0);
  EXPECT_THAT(version.output(), MatchesRegex("Cindrelmo [0-9.]+\n"));

  Process badOption = launch({"--fullscreen"});
  EXPECT_EQ(badOption.wait(), 2);
  EXPECT_THAT(badOption.output(), isOneLineAbout("--fullscreen"));

  Process game = launch();
  EXPECT_EQ(game.wait(), 1);
  EXPECT_THAT(game.output(), isOneLineAbout("no display"));
}

TEST_F(Program, NamesAMissingOrMalformedAsset) {
  ASSERT_NO_FATAL_FAILURE(openDisplay());
  const fs::path program = folder.path() / "bin" / "cindrelmo";
  const fs::path assets = folder.path() / "share" / "cindrelmo";
  fs::create_directories(program.parent_path());
  fs::create_directories(assets);
  fs::copy_file(CINDRELMO_PROGRAM, program);
  for (const fs::path& file : fs::directory_iterator(platform::assetFolder()))
    fs::create_symlink(file, assets / file.filename());

  const auto expectFailure = [&](const std::string& name) {
    Process game = launch({}, program);
    expectFailureBox(game, name);
  };
  for (const std::string name : {"crustwedge.mp3", "window_icon.png", "SpaceScreenPortrait.png"}) {
    fs::rename(assets / name, folder.path() / name);
    expectFailure(name);
    std::ofstream(assets / name) << "rubbish";
    expectFailure(name);
    fs::rename(folder.path() / name, assets / name);
  }
  // Only used in play, and decoded only then, but looked for at the start.
  for (const std::string name : {"tap button.mp3", "SH_Plate_2.png"}) {
    fs::remove(assets / name);
    expectFailure(name);
    std::ofstream(assets / name).close();
    expectFailure(name);
    fs::remove(assets / name);
    fs::create_symlink(platform::assetFolder() / name, assets / name);
  }
}

TEST_F(Program, TellsOfABrokenInstallationInABox) {
  const fs::path prefix = install();
  const fs::path program = prefix / "bin" / "cindrelmo";
  const fs::path assets = prefix / "share" / "cindrelmo";
  ASSERT_NO_FATAL_FAILURE(openDisplay());

  fs::remove(assets / "SR_PutSound.mp3");
  Process missing = launch({}, program);
  expectFailureBox(missing, "SR_PutSound.mp3");
  fs::copy_file(platform::assetFolder() / "SR_PutSound.mp3", assets / "SR_PutSound.mp3");

  // Cut in the middle of a name, which the game must not take for a file of its own.
  for (const std::string index : {"files.index", "pictures.index"}) {
    std::ostringstream whole;
    whole << std::ifstream(assets / index).rdbuf();
    const std::string cut = whole.str().substr(0, whole.str().find('_', whole.str().size() / 2));
    std::ofstream(assets / index) << cut;
    Process game = launch({}, program);
    expectFailureBox(game, index);
    std::ofstream(assets / index) << whole.str();
  }

  // Decoded only when the hub is built, once the game has played for a while in its window.
  std::ofstream(assets / "LS_BG.png") << "rubbish";
  Process later = launch({}, program);
  const std::string window = focusWindow();
  expectFailureBox(later, "LS_BG.png", window);
}

}  // namespace
