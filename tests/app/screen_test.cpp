/*
 * Tests the behaviour shared by screens through small probes that note the input they receive:
 * when touches and the back key open, how the tall layout maps a tap, and how a press takes over
 * its touch. The last test reads the globals after a series of rewarded videos. Each test starts a
 * probe in the harness, drives the game step by step and then compares.
 */
#include "app/screen.h"

#include "app/bridge.h"
#include "support/game_test.h"

namespace {

using namespace app;
using namespace engine;

/// Notes when input first reaches it, in steps since it was built.
struct Probe : Screen {
  explicit Probe(Gate gate, const Layout& layout = {}) : Screen(gate, layout) {
    addBackground("XQ_PA_BG.png");
    everyFrame(&Probe::count);
  }

  void count() { ++age; }
  void onTouchesBegan(Vec2 point) override {
    touchPoint = point;
    // Keeps the earliest age: once set, later touches leave it alone.
    firstTouch = firstTouch.value_or(age);
  }
  void onKeyReleased() override { firstKey = firstKey.value_or(age); }

  int age = 0;
  Vec2 touchPoint;
  std::optional<int> firstTouch;
  std::optional<int> firstKey;
};

class Screens : public GameTest {
protected:
  Probe& probe() const {
    // The cast is to a reference, so a running screen of another type throws instead of giving
    // wrong notes.
    return dynamic_cast<Probe&>(*game.director().runningScene().children().front());
  }
  static SceneFactory probeScene(Screen::Gate gate, const Layout& layout = {}) {
    // Copies the layout, since the default one is a temporary that is gone once the calling
    // expression ends.
    return [=] { return Screen::sceneOf<Probe>(gate, layout); };
  }
};

TEST_F(Screens, TakeTouchesAndTheBackKeyWhenTheirGateAndTransitionSay) {
  using enum Screen::Gate;
  struct Case {
    Screen::Gate gate;
    Transition transition;
    std::optional<int> firstTouch, firstKey;
  };
  // The transition decides the touches and the gate the back key. A fade of 0.2 opens touches at
  // step 12, which is its length at sixty steps a second, while the key waits for step 60 or 120
  // whatever the transition.
  for (const Case& entry : {Case{withBackKey, noTransition, 60, 60},
                            {withBackKey, fade(), 30, 60},
                            {dispatcherOnly, noTransition, 60, 120},
                            {dispatcherOnly, fade(0.2), 12, 120},
                            {closed, noTransition, {}, {}}}) {
    game.startAt(probeScene(withBackKey));
    game.wait(1);
    probe().replaceScene(probeScene(entry.gate), entry.transition);
    // The screen that is leaving cannot let input through to the next one.
    probe().enableInput();
    // Runs past 120, the latest step expected, so that a closed gate is watched for longer than
    // any other needs.
    for (int step = 0; step < 150; ++step) {
      game.step();
      game.back();
      game.down(windowCenter);
      game.up(windowCenter);
    }
    EXPECT_EQ(probe().firstTouch, entry.firstTouch);
    EXPECT_EQ(probe().firstKey, entry.firstKey);
  }
}

TEST_F(Screens, TheTallLayoutSqueezesAboutTheCornerAndItsBackgroundCoversTheWindow) {
  game.startAt(probeScene(Screen::Gate::withBackKey, tallLayout));
  game.wait(1);
  // The layout scales y by 0.78 and shifts it by 113, so a tap at 991.28 in the window reaches the
  // screen as 1126. The x of 38 is unchanged.
  game.tap({38, 113 + 0.78 * 1126});
  EXPECT_THAT(probe().touchPoint, IsNear(Vec2{38, 1126}, 1e-9));
  const Rect background = game.view().get("XQ_PA_BG.png").box;
  EXPECT_TRUE(background.contains({0, 0}) && background.contains(designSize));
}

/// Presses its button when a touch begins on it, and notes what it hears of each touch after that.
struct PressingProbe : Screen {
  PressingProbe() : Screen(Gate::withBackKey) {
    addBackground("XQ_PA_BG.png");
    button = addPicture("XQ_PA_Back.png", {100, 100});
  }

  void onTouchesBegan(Vec2 point) override {
    heard.clear();
    // Input stays on during the press, so the silence that follows comes from the press taking the
    // touch and not from input being off.
    if (button->contains(point)) press(*button, {.inputOff = false}, [] {});
  }
  void onTouchesMoved(Vec2 /*point*/) override { heard += 'm'; }
  void onTouchesEnded(Vec2 /*point*/) override { heard += 'e'; }
  void onTouchesCancelled() override { heard += 'c'; }

  Sprite* button;
  std::string heard;
};

TEST_F(Screens, APressTakesTheRestOfItsTouchFromTheScreen) {
  game.startAt([] { return Screen::sceneOf<PressingProbe>(); });
  game.wait(1.5);
  auto& probe = dynamic_cast<PressingProbe&>(*game.director().runningScene().children().front());
  const auto stroke = [&](Vec2 from) {
    game.down(from);
    game.step();
    game.move(from + Vec2{300, 0});
    game.up(from + Vec2{300, 0});
    game.wait(1);
    return probe.heard;
  };
  // Off the button, the screen hears the move and the end. On it, a single cancel replaces both.
  EXPECT_EQ(stroke({100, 500}), "me");
  EXPECT_EQ(stroke({100, 100}), "c");
  // Once the press has acted, the next touch is the screen's again.
  EXPECT_EQ(stroke({100, 500}), "me");
}

TEST_F(Screens, EveryVideoRequestStartsFromClearedFlags) {
  using enum harness::AdOutcome;
  struct Case {
    harness::AdOutcome outcome;
    bool isVideoRunning;
    int isVideoFlag;
  };
  game.startAt(probeScene(Screen::Gate::closed));
  // The order matters. The first silent request follows a reward that left true and 2, so reading
  // false and 0 shows that the request itself cleared them; the dismissed one, also after a
  // reward, must not inherit its true.
  for (const Case& video : {Case{reward, true, 2},
                            {silent, false, 0},
                            {reward, true, 2},
                            {dismiss, false, 2},
                            {silent, false, 0},
                            {fail, false, 2}}) {
    game.ads().nextOutcome = video.outcome;
    Bridge::showRewardedVideo();
    game.step();
    EXPECT_EQ(globals.isVideoRunning, video.isVideoRunning);
    EXPECT_EQ(globals.isVideoFlag, video.isVideoFlag);
  }
}

}  // namespace
