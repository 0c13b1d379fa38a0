/*
 * Checks actions by counting steps: a node is given actions, the clock advances a known number of
 * steps of 1/60 s, and the node's state or the diary is compared with what that time must bring.
 * Where a note() ends a sequence, the diary shows when the actions before it finished and in what
 * order.
 */
#include "engine/engine_test.h"
#include "engine/progress_timer.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public EngineTest {
protected:
  // Initialised after the base constructor has started the scene, which owns the node.
  Node* node = scene().add<Node>();
};

TEST_F(Actions, DelaysDoNotDriftAndSequencesCarryLeftOverTime) {
  int tenths = 0;
  int halfSteps = 0;
  // 0.1 s is six steps, so the count must still be 0 after five and, whatever the rounding, 1
  // after six.
  node->run(repeatForever(sequence(delay(0.1), call([&] { ++tenths; }))));
  // Two rounds must fit in one step, so time left over from one delay has to pass to the next:
  // 60000 steps give 120000 calls.
  node->run(repeatForever(sequence(delay(stepTime / 2), call([&] { ++halfSteps; }))));
  steps(5);
  EXPECT_EQ(tenths, 0);
  steps(1);
  EXPECT_EQ(tenths, 1);
  steps(6 * 9999);
  EXPECT_EQ(tenths, 10000);
  EXPECT_EQ(halfSteps, 120000);
}

TEST_F(Actions, RunInTheOrderStartedAndReadTheirStartWhenTheyFirstRun) {
  node->run(scaleTo(0, {0.5, 1}));
  // Starts from the 0.5 that the action above sets when it runs. Halfway through, after 15 steps,
  // x is therefore 0.75.
  node->run(scaleTo(0.5, {1, 1}));
  node->run(sequence(hide(), note("first")));
  node->run(sequence(show(), note("second")));
  steps(15);
  EXPECT_THAT(node->scale(), IsNear(Vec2{0.75, 1}, 1e-9));
  EXPECT_TRUE(node->isVisible());
  EXPECT_THAT(diary, ElementsAre("first", "second"));
}

TEST_F(Actions, MovesAddUpSoThatANodeSentAwayStaysAway) {
  node->run(moveBy(1, {100, 0}));
  node->run(moveBy(0.5, {0, 40}));
  steps(30);
  EXPECT_THAT(node->position(), IsNear(Vec2{50, 40}, 1e-9));
  // A move adds its share for the step to wherever the node is, so the remaining half of the first
  // one turns 10000 into 10050.
  node->setPosition({10000, 600000});
  steps(30);
  EXPECT_THAT(node->position(), IsNear(Vec2{10050, 600000}, 1e-6));
}

TEST_F(Actions, AnUndisturbedMoveEndsExactlyOnItsTarget) {
  const Vec2 target{491.3, 654.7};
  for (const Vec2 start : {parkingPoint, Vec2{0.1, 1200}}) {
    for (const Ease ease : {Ease::linear, Ease::backIn, Ease::backOut}) {
      node->setPosition(start);
      node->run(moveTo(0.35, target, ease));
      steps(21);
      // Compared exactly: 21 rounded shares added up could miss by a hair, so the last step has to
      // land on the target.
      EXPECT_EQ(node->position(), target);
      EXPECT_FALSE(node->isRunningActions());
    }
  }
}

TEST_F(Actions, BackEasesOvershootAndJumpsArc) {
  Node* leaving = scene().add<Node>();
  Node* jumper = scene().add<Node>();
  node->run(moveTo(1, {100, 0}, Ease::backOut));
  leaving->run(moveTo(2, {100, 0}, Ease::backIn));
  jumper->run(jumpTo(1.2, {200, 100}, 350));
  // 36 steps are 0.6 s, half of the jump: half the way is (100, 50), and the full height of 350
  // makes that (100, 400).
  steps(36);
  EXPECT_GT(node->position().x, 105);
  EXPECT_LT(leaving->position().x, -5);
  EXPECT_THAT(jumper->position(), IsNear(Vec2{100, 400}, 1e-6));
}

TEST_F(Actions, RotatingToAnAngleTakesTheShortWayRound) {
  struct Case {
    double from, to, halfWay;
  };
  // 725 is 5 plus two whole turns, so the short way to -5 is ten degrees back through 0.
  for (const Case& turn : {Case{350, 10, 0}, {10, 350, 0}, {300, 360, 330}, {725, -5, 0}}) {
    node->setRotation(turn.from);
    node->run(rotateTo(1, turn.to));
    steps(30);
    // The remainder ignores whole turns, so 360 and 720 both pass for 0. The final angle below
    // must match as given.
    EXPECT_NEAR(std::remainder(node->rotation() - turn.halfWay, 360), 0, 1e-6) << turn.from;
    steps(30);
    EXPECT_EQ(node->rotation(), turn.to);
  }
}

TEST_F(Actions, RepeatAndSpawnPlayTheirPartsAgainFromTheStart) {
  // A round lasts as long as its longer part, 0.2 s or 12 steps, so three end on step 36.
  node->run(sequence(repeat(3, spawn(moveBy(0.1, {10, 0}), rotateBy(0.2, 30))), note("done")));
  steps(35);
  EXPECT_THAT(diary, IsEmpty());
  steps(1);
  EXPECT_THAT(diary, ElementsAre("done"));
  EXPECT_THAT(node->position(), IsNear(Vec2{30, 0}, 1e-9));
  EXPECT_NEAR(node->rotation(), 90, 1e-9);
}

TEST_F(Actions, AnEndlessLoopThatTakesNoTimeDoesNotHangTheStep) {
  node->run(repeatForever(note("again")));
  steps(1);
  EXPECT_THAT(diary, testing::SizeIs(testing::Le(2)));
}

TEST_F(Actions, FramesChangeOnTimeAndTheLastOneStays) {
  const std::vector<std::string> frames{smallPicture, "SH_XQ_Closee.png", "SH_LF_Home.png"};
  Sprite* sprite = scene().addPicture(frames[2], {});
  // The sprite was made with the last frame, so the first check also proves that the first frame
  // is set at once.
  sprite->run(animate(frames, 0.1));
  for (int step = 1; step <= 30; ++step) {
    steps(1);
    EXPECT_EQ(sprite->pictureName(), frames[std::min(step / 6, 2)]) << step;
  }
}

TEST_F(Actions, APausedBarGoesOnFromWhereItStood) {
  auto* bar = scene().add<ProgressTimer>(smallPicture, ProgressTimer::Shape::bar, 100);
  bar->run(sequence(progressFromTo(1, 100, 0), note("time is up")));
  steps(15);
  bar->pauseActions();
  steps(100);
  EXPECT_NEAR(bar->percent(), 75, 1e-6);
  bar->resumeActions();
  // 15 steps ran before the pause, so 45 of the 60 remain.
  steps(44);
  EXPECT_THAT(diary, IsEmpty());
  steps(1);
  EXPECT_THAT(diary, ElementsAre("time is up"));
}

TEST_F(Actions, ACallbackMayStopOrRemoveItsOwnNodeOrAnother) {
  Node* child = node->add<Node>();
  Node* stopper = scene().add<Node>();
  // Tells whether the child still exists, which the bare pointer cannot.
  const NodeRef watched(child);
  node->run(sequence(note("parent"), removeSelf(), note("after removal")));
  child->run(note("child of a removed parent"));
  stopper->run(sequence(call([=] { stopper->stopAllActions(); }), note("after the stop")));
  stopper->run(note("stopped beside it"));
  steps(2);
  EXPECT_THAT(diary, ElementsAre("parent"));
  EXPECT_FALSE(watched);
  // The scene and the stopper are left.
  EXPECT_EQ(game.nodeCount(), 2U);
}

}  // namespace
