/*
 * Sends SDL events and steps to a Stage, then checks what reaches the game, what an overlay keeps
 * to itself and when the stage is over. Witness is both the game in the scene and the listener of
 * the overlays; it notes what it hears as lines of text, which heard() hands over and clears. Time
 * passes only through run(), with 60 steps to a second. Window points count down from the top and
 * design points up from the bottom, 768 by 1024.
 */
#include "platform/stage.h"

#include <utility>

#include <SDL_events.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/label.h"
#include "engine/sprite.h"
#include "harness/temporary_folder.h"
#include "platform/desktop_host.h"
#include "platform/folders.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/save_file.h"

namespace platform {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// A game that notes all that reaches it.
struct Witness : engine::Node, engine::AdListener {
  Lines heard;
  int steps = 0;

  void note(const char* what, Vec2 at) {
    // The g format drops trailing zeros and keeps six digits, so 192.0 reads 192 and 1.254902
    // reads 1.2549.
    heard.push_back(fmt::format("{} {:g} {:g}", what, at.x, at.y));
  }
  void simulate() override { ++steps; }
  engine::Claim touchBegan(Vec2 point) override {
    note("down", point);
    return engine::Claim::shared;
  }
  void touchMoved(Vec2 point) override { note("move", point); }
  void touchEnded(Vec2 point) override { note("up", point); }
  void touchCancelled() override { heard.emplace_back("cancel"); }
  bool isViewport() const override { return true; }
  void wheelTurned(double notches) override { heard.push_back(fmt::format("wheel {:g}", notches)); }
  void keyReleased(engine::KeyCode key) override {
    heard.push_back(fmt::format("key {}", int(key)));
  }
  bool takesText() const override { return true; }
  void textTyped(std::string_view text) override { heard.emplace_back(text); }

  void reward() override { heard.emplace_back("reward"); }
  void closing() override { heard.emplace_back("closing"); }
  void closed() override { heard.emplace_back("closed"); }
  void loadFailed() override { heard.emplace_back("failed"); }

  Witness() {
    setSize(engine::designSize);
    setAnchor({});
  }
};

// Sound plays no part in these cases, but the director needs something to play it on.
struct Silence : engine::Audio {
  void playMusic(const std::string&) override {}
  void setMusicVolume(double) override {}
  void playEffect(const std::string&) override {}
  void setEffectsVolume(double) override {}
  void stopAllEffects() override {}
};

// Counts the textures drawn with their centre inside the design space, so a notice that has slid
// out of view is not counted. Triangles are ignored, and what would be drawn under a mask is never
// run.
struct CountingCanvas : engine::Canvas {
  int inWindow = 0;

  void drawTexture(engine::Texture&, const engine::Transform& placement, engine::Color) override {
    // A texture is drawn as a unit square, so (0.5, 0.5) through its placement is its centre; the
    // bool adds 0 or 1.
    inWindow += engine::Rect{{}, engine::designSize}.contains(placement({0.5, 0.5}));
  }
  void drawTriangles(engine::Texture*, std::span<const engine::Vertex>, engine::Blend) override {}
  void setClip(const std::optional<engine::Rect>&) override {}
  void drawMasked(std::span<const Vec2>, const std::function<void()>&) override {}
};

class StageTest : public testing::Test {
protected:
  static constexpr WindowSize window{480, 816};

  StageTest() {
    director.runFirstScene([this] {
      auto scene = std::make_unique<engine::Scene>();
      // The scene owns the game; this pointer only looks at it. The listener can be set only after
      // this has run.
      game = scene->add<Witness>();
      return scene;
    });
    overlays.setListener(*game);
  }

  void send(const SDL_Event& event, WindowSize size = window) { stage.handle(event, size); }
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  void moveMouse(int x, int y, Uint32 buttons) {
    send({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}});
  }
  void key(Uint32 type, SDL_Keycode code) {
    send({.key = {.type = type, .keysym = {.sym = code}}});
  }
  void press(SDL_Keycode code) {
    key(SDL_KEYDOWN, code);
    key(SDL_KEYUP, code);
  }
  void changeWindow(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
  void run(int steps) {
    while (steps-- > 0) stage.step();
  }
  Lines heard() { return std::exchange(game->heard, {}); }

  // Finds the nodes of one type in the overlay on top. An overlay must be showing, as the pointer
  // to it is used unchecked.
  template <class T>
  std::vector<T*> inOverlay() {
    std::vector<engine::Node*> nodes;
    overlays.current()->collect(nodes);
    std::vector<T*> found;
    for (engine::Node* node : nodes)
      if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    return found;
  }
  /// In the window's pixels.
  std::pair<int, int> placeOf(const std::string& picture) {
    for (const auto* sprite : inOverlay<engine::Sprite>()) {
      if (sprite->pictureName() != picture) continue;
      const Vec2 place = sprite->toWindow()(sprite->center());
      // The reverse of the stage's own mapping, for the standard window: design (192, 256) gives
      // 192 / 768 x 480 = 120 and (1 - 0.25) x 816 = 612.
      return {int(place.x / 768 * window.width), int((1 - place.y / 1024) * window.height)};
    }
    throw std::runtime_error(picture + " is not shown");
  }
  void click(const std::string& picture) {
    const auto [x, y] = placeOf(picture);
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y);
  }

  harness::TemporaryFolder folder;
  SdlGraphics graphics{assetFolder()};
  Silence audio;
  SaveFile save{folder.path(), [](const auto&) {}};
  DesktopHost host{"", [] {}, std::cerr};
  Overlays overlays;
  engine::PushService push;
  // Built from the members above it, as the stage is from the director and the overlays, so the
  // order of declaration matters.
  engine::Director director{{graphics, audio, save, host, overlays, push}, assetFolder(), 1};
  Stage stage{director, overlays};
  Witness* game = nullptr;
};

TEST_F(StageTest, TheLeftButtonIsTheTouchInTheDesignSpace) {
  moveMouse(1, 1, 0);
  mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
  moveMouse(120, 612, SDL_BUTTON_LMASK);
  // The right button's release must not end the touch that the left one began.
  mouse(SDL_MOUSEBUTTONUP, 120, 612, SDL_BUTTON_RIGHT);
  send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5}});
  mouse(SDL_MOUSEBUTTONUP, 480, 816);
  // Across, a pixel is 768 / 480 = 1.6 units: 120 becomes 192. Upwards, (816 - 612) x 1024 / 816 =
  // 256.
  EXPECT_THAT(heard(), ElementsAre("down 0 1024", "move 192 256", "wheel -1.5", "up 768 0"));
}

TEST_F(StageTest, InAWindowOfAnyShapeTheBorderIsNotTheGame) {
  struct Case {
    WindowSize window;
    std::pair<int, int> corner;  ///< Of the game's frame: the design space's top left.
    std::pair<int, int> border;  ///< A point beside the frame.
  };
  // 10:17 as large as fits, centred: 480 x 816 in each of these.
  for (const Case& each :
       {Case{{680, 816}, {100, 0}, {99, 400}}, Case{{680, 816}, {100, 0}, {580, 10}},
        Case{{480, 1016}, {0, 100}, {240, 99}}, Case{{480, 1016}, {0, 100}, {10, 916}}}) {
    // The 200 spare pixels are split evenly, so the frame covers 100 to 579 across or 100 to 915
    // down. 99, 580 and 916 are therefore the first points outside it.
    const auto [left, top] = each.corner;
    const auto [x, y] = each.border;
    const auto at = [&](Uint32 type, int atX, int atY) {
      send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = atX, .y = atY}}, each.window);
    };
    const auto moveTo = [&](int atX, int atY, Uint32 buttons) {
      send({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = atX, .y = atY}},
           each.window);
    };
    const auto wheel = [&] {
      send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}}, each.window);
    };

    // A press, a drag and the wheel on the border reach nothing.
    moveTo(x, y, 0);
    // The wheel event carries no position here, so the last move decides whether it belongs to the
    // game.
    wheel();
    at(SDL_MOUSEBUTTONDOWN, x, y);
    // The drag moves into the frame, but a press that began on the border stays unheard to its
    // end.
    moveTo(left + 120, top + 612, SDL_BUTTON_LMASK);
    at(SDL_MOUSEBUTTONUP, left + 120, top + 612);
    EXPECT_THAT(heard(), IsEmpty());

    // Inside, points are just where they are in a window of the game's own shape; a touch begun
    // there is followed across the border as beyond the window's edge.
    moveTo(left, top, 0);
    wheel();
    at(SDL_MOUSEBUTTONDOWN, left + 120, top + 612);
    moveTo(left + 479, top + 815, SDL_BUTTON_LMASK);
    at(SDL_MOUSEBUTTONUP, x, y);
    // The release lies outside the design space and is not clamped: from (99, 400) in the first
    // window it is up -1.6 522.039.
    EXPECT_THAT(heard(), ElementsAre("wheel 1", "down 192 256", "move 766.4 1.2549",
                                     fmt::format("up {:g} {:g}", (x - left) * 1.6,
                                                 (816 - (y - top)) * 1024 / 816.0)));

    // An overlay is not shown the pointer on the border either.
    overlays.showExitDialog();
    // Half a second lets the dialog come to rest before places are read from it.
    run(30);
    const auto [stayX, stayY] = placeOf("exit_stay.png");
    // Moves the focus to the quit button, so that a border click or move that got through would
    // show as a change of focus.
    press(SDLK_TAB);
    moveTo(x, y, 0);
    at(SDL_MOUSEBUTTONDOWN, x, y);
    at(SDL_MOUSEBUTTONUP, x, y);
    run(30);
    EXPECT_EQ(placeOf("exit_focus.png"), placeOf("exit_quit.png"));
    // placeOf() reckons in the standard window, so the frame's corner is added to get the point in
    // this one.
    moveTo(left + stayX, top + stayY, 0);
    EXPECT_EQ(placeOf("exit_focus.png"), placeOf("exit_stay.png"));
    press(SDLK_ESCAPE);
    run(30);
    EXPECT_FALSE(overlays.current());
  }
  EXPECT_FALSE(stage.isOver());
}

TEST_F(StageTest, BackActsOnReleaseAndTypingOnPress) {
  // Both keys reach the game as the same code, and only when let go.
  for (const SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    key(SDL_KEYDOWN, back);
    EXPECT_THAT(heard(), IsEmpty());
    key(SDL_KEYUP, back);
    EXPECT_THAT(heard(), ElementsAre("key 6"));
  }
  send({.text = {SDL_TEXTINPUT, 0, 0, "Ж"}});
  // The letter key itself sends nothing, as letters arrive by SDL_TEXTINPUT. The other two are
  // heard once each, although both are pressed and released.
  for (const SDL_Keycode code : {SDLK_a, SDLK_BACKSPACE, SDLK_RETURN}) press(code);
  EXPECT_THAT(heard(), ElementsAre("Ж", "key 7", "key 8"));
}

TEST_F(StageTest, MinimisingForgetsTheTouchAndClosingAlwaysQuits) {
  mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
  changeWindow(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(stage.isInBackground());
  changeWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(stage.isInBackground());
  // The touch was cancelled on minimising, so this late release has nothing to end and is not
  // heard.
  mouse(SDL_MOUSEBUTTONUP, 0, 0);
  EXPECT_THAT(heard(), ElementsAre("down 0 1024", "cancel"));

  overlays.show("rewarded");
  changeWindow(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(stage.isOver());
  // Quitting takes effect at once, even with a video showing and the window minimised.
  send({.type = SDL_QUIT});
  EXPECT_TRUE(stage.isOver());
}

TEST_F(StageTest, AVideoHoldsTheGameStillForFiveSecondsAndThenRewards) {
  mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
  overlays.show("rewarded");
  Lines countdown;
  for (int second = 0; second < 5; ++second) {
    countdown.push_back(inOverlay<engine::Label>().at(0)->text());
    // 4 x 60 + 59 = 299 steps, one short of the five seconds, so that the reward can be pinned to
    // the very next step.
    run(second < 4 ? 60 : 59);
    // Neither a click on the picture nor Return may shorten the video or get through to the game.
    click("clip_kitchen.png");
    press(SDLK_RETURN);
  }
  EXPECT_THAT(countdown, ElementsAre("5", "4", "3", "2", "1"));
  EXPECT_THAT(heard(), ElementsAre("down 0 1024", "cancel"));
  EXPECT_FALSE(stage.wantsText());

  run(1);
  EXPECT_THAT(heard(), ElementsAre("reward", "closing", "closed"));
  // The step that ends the video still belongs to the overlay; the game moves again from the one
  // after.
  EXPECT_EQ(game->steps, 0);
  run(1);
  EXPECT_EQ(game->steps, 1);
}

TEST_F(StageTest, AVideoClosedEarlyOnlyReportsTheClosing) {
  for (const bool byMouse : {true, false}) {
    overlays.show("rewarded");
    run(298);
    // No step runs between the two, so the overlay is still there for the second, which must not
    // report the closing again.
    for (int twice = 0; twice < 2; ++twice) byMouse ? click("clip_close.png") : press(SDLK_ESCAPE);
    // Goes past step 300, where the reward would have come had the countdown gone on.
    run(10);
    EXPECT_THAT(heard(), ElementsAre("closing", "closed"));
    EXPECT_FALSE(overlays.current());
  }
}

TEST_F(StageTest, TheExitDialogLetsThePlayerStay) {
  // The focus starts on staying, so Return alone is enough. Right then Left comes back to it, Tab
  // twice goes round to it, and in the fifth way the keys after the first Return come too late to
  // change the answer. The empty one stands for a click.
  const std::vector<std::vector<SDL_Keycode>> ways{{SDLK_RETURN},
                                                   {SDLK_RIGHT, SDLK_ESCAPE},
                                                   {SDLK_RIGHT, SDLK_LEFT, SDLK_SPACE},
                                                   {SDLK_TAB, SDLK_TAB, SDLK_RETURN},
                                                   {SDLK_RETURN, SDLK_RIGHT, SDLK_RETURN},
                                                   {}};
  for (const auto& keys : ways) {
    overlays.showExitDialog();
    run(30);
    for (const SDL_Keycode code : keys) press(code);
    if (keys.empty()) click("exit_stay.png");
    run(30);
    EXPECT_FALSE(overlays.current());
    EXPECT_FALSE(stage.isOver());
  }
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(StageTest, TheExitDialogShowsItsFocusAndQuits) {
  overlays.showExitDialog();
  run(30);
  EXPECT_EQ(placeOf("exit_focus.png"), placeOf("exit_stay.png"));
  press(SDLK_TAB);
  EXPECT_EQ(placeOf("exit_focus.png"), placeOf("exit_quit.png"));
  moveMouse(placeOf("exit_stay.png").first, placeOf("exit_stay.png").second, 0);
  EXPECT_EQ(placeOf("exit_focus.png"), placeOf("exit_stay.png"));
  // The game has stood still since the dialog opened, as it does under a video.
  EXPECT_EQ(game->steps, 0);

  click("exit_quit.png");
  run(30);
  EXPECT_TRUE(stage.isOver());
}

TEST_F(StageTest, NoticesTakeTurnsWhileTheGameGoesOn) {
  // Runs the given time on from wherever the last call stopped, then counts what is drawn in view.
  const auto shownAfter = [&](int seconds) {
    run(60 * seconds);
    CountingCanvas canvas;
    stage.render(canvas);
    return canvas.inWindow;
  };
  const int boardAndText = 2;
  overlays.showNotice("First");
  overlays.showNotice("Second");
  EXPECT_EQ(shownAfter(1), boardAndText);
  // A notice does not take the keys: this goes to the game and leaves the notice where it is.
  press(SDLK_ESCAPE);
  // At 8.8 seconds each, the first is gone by now, at 11 seconds, and the second lasts until about
  // 17.6. At 20 seconds nothing is left.
  EXPECT_EQ(shownAfter(10), boardAndText);
  EXPECT_EQ(shownAfter(9), 0);
  EXPECT_EQ(game->steps, 60 * 20);
  EXPECT_THAT(heard(), ElementsAre("key 6"));
}

TEST_F(StageTest, ANoticeOnATopicOutdatesTheOnesBeforeItOnThatTopicAlone) {
  const auto shownAfter = [&](double seconds) {
    run(static_cast<int>(60 * seconds));
    CountingCanvas canvas;
    stage.render(canvas);
    return canvas.inWindow;
  };
  const int boardAndText = 2;
  // One on screen, 8.8 seconds in all, leaves at once for the newer one, which then has its time.
  overlays.showNotice("Cannot be saved", "saving");
  EXPECT_EQ(shownAfter(1), boardAndText);
  overlays.showNotice("Saved again", "saving");
  EXPECT_EQ(shownAfter(9), boardAndText);
  // This is second 11. Had the first notice kept its full time, the second would have stayed until
  // about 17.6.
  EXPECT_EQ(shownAfter(1), 0);
  // One still waiting is dropped, and one on another topic keeps its turn.
  overlays.showNotice("Set aside");
  overlays.showNotice("Cannot be saved", "saving");
  overlays.showNotice("Saved again", "saving");
  // The one about saving that never got its turn takes no time: at 10 seconds the last notice is
  // up, and at 18 it is gone. Three in a row would have taken over 26 seconds.
  EXPECT_EQ(shownAfter(10), boardAndText);
  EXPECT_EQ(shownAfter(8), 0);
}

}  // namespace
}  // namespace platform
