/*
 * Checks when node timers fire and where they fall within a step. Two tickers write their name and
 * a letter into one shared diary, so its order shows the order of calls across nodes. Times are
 * chosen to fall on whole steps, sixty to the second, and the last test records one step from its
 * actions to the change of scene.
 */
#include "engine/engine_test.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ticker : Node {
  Ticker(std::vector<std::string>& diary, std::string name) : diary(diary), name(std::move(name)) {}

  void a() { diary.push_back(name + "a"); }
  void b() { diary.push_back(name + "b"); }
  void cancelB() { cancel(&Ticker::b); }
  // Asks again from inside its own callback, so the timer must already be free for a new request.
  void again() {
    a();
    after(0.1, &Ticker::again);
  }

  std::vector<std::string>& diary;
  std::string name;
};

class NodeTimers : public EngineTest {
protected:
  Ticker* first = scene().add<Ticker>(diary, "1");
  Ticker* second = scene().add<Ticker>(diary, "2");
};

TEST_F(NodeTimers, DueInOneStepRunInTheOrderOfTheirRequests) {
  second->after(0.2, &Ticker::b);
  first->after(0.2, &Ticker::a);
  // The first pair is due at step 12; the second, asked for at step 6 with 6 steps to go, is due
  // at step 12 too.
  steps(6);
  second->after(0.1, &Ticker::a);
  first->after(0.1, &Ticker::b);
  steps(5);
  EXPECT_THAT(diary, IsEmpty());
  steps(1);
  EXPECT_THAT(diary, ElementsAre("2b", "1a", "2a", "1b"));
}

TEST_F(NodeTimers, AskingAgainRestartsAOneShotButKeepsARepeatingTimersPhase) {
  first->after(0.5, &Ticker::a);
  first->every(0.5, &Ticker::b);
  steps(20);
  first->after(0.5, &Ticker::a);
  first->every(0.5, &Ticker::b);
  // Step 30: the repeating timer keeps its beat, while the one-shot has moved from 30 to 50. The
  // repeats after that fall on 60 and 90.
  steps(10);
  EXPECT_THAT(takeDiary(), ElementsAre("1b"));
  steps(20);
  EXPECT_THAT(takeDiary(), ElementsAre("1a"));
  steps(40);
  EXPECT_THAT(takeDiary(), ElementsAre("1b", "1b"));
}

TEST_F(NodeTimers, AOneShotMayAskForItselfAndCancelAnotherThatIsDue) {
  first->after(0, &Ticker::again);
  second->after(0.1, &Ticker::cancelB);
  second->after(0.1, &Ticker::b);
  // The chain fires at steps 1, 7 and 13. The cancel was requested before b for the same moment,
  // so it runs first and b does not.
  steps(13);
  EXPECT_THAT(diary, ElementsAre("1a", "1a", "1a"));
}

TEST_F(NodeTimers, AStepRunsActionsPerFrameCallbacksTimersPhysicsAndThenTheSceneChange) {
  Scene& old = scene();
  old.add<PhysicsWorld>(Vec2{}, [&](Body&, Body&) {
    // The action asks for the new scene at the start of the step, yet the old one must still be
    // current when physics reports.
    diary.emplace_back(&scene() == &old ? "contact" : "contact after the change");
    return false;
  });
  for (Node* node : {first, second}) node->setBody(Body::circle(5)).masks = {1, 1, 1};
  first->after(0, &Ticker::a);
  first->everyFrame(&Ticker::b);
  second->run(sequence(note("action"),
                       call([&] { game.director().replaceScene(old, emptyScene, noTransition); })));
  steps(1);
  EXPECT_THAT(diary, ElementsAre("action", "1b", "1a", "contact"));
  // Only the new scene's root is left; the old scene went with its tickers and world.
  EXPECT_EQ(game.nodeCount(), 1U);
}

}  // namespace
