/*
 * Steps a physics world holding round and bar-shaped bodies and checks which pairs meet, which
 * push and which are left alone. The fixture hangs the world under a squeezed node; the world's
 * handler writes each reported pair into the diary and then asks onContact whether the two may
 * push. Tests place bodies, step time at sixty steps to the second, and read the diary afterwards.
 * The last test does without the fixture because its world must be the first in the process.
 */
#include "engine/engine_test.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_file.h"
#include "engine/plist_text.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Physics : public EngineTest {
protected:
  Physics() {
    screen->setPosition({0, 113});
    screen->setScale({1, 0.78});
  }

  Node* addBall(Node& parent, int tag, Vec2 position, double radius = 10) {
    Node* ball = parent.add<Node>();
    ball->setPosition(position);
    Body& body = ball->setBody(Body::circle(radius));
    body.tag = tag;
    body.masks = {1, 1, 1};
    body.affectedByGravity = false;
    return ball;
  }

  bool noteContact(Body& a, Body& b) {
    // The smaller tag goes first, so a pair reads the same whichever body comes first: tags 2 and
    // 1 give "12".
    diary.push_back(std::to_string(std::min(a.tag, b.tag)) +
                    std::to_string(std::max(a.tag, b.tag)));
    // Without an onContact the answer is false: the pair is noted but does not push.
    return onContact ? onContact() : false;
  }

  std::function<bool()> onContact;
  // Must stay declared above world, whose initializer uses it.
  Node* screen = scene().add<Node>();
  PhysicsWorld* world = screen->add<PhysicsWorld>(
      Vec2{0, -200}, [this](Body& a, Body& b) { return noteContact(a, b); });
};

TEST_F(Physics, CirclesAreRoundInsideTheSqueezeAndKeepTheirRadius) {
  addBall(*screen, 1, {100, 100}, 40)->setScale({0.5, 0.5});
  // Radii 40 and 10 touch at 50, since the node's scale of 0.5 does not shrink the circle: 51 is
  // clear and 49 meets, upwards as well as sideways.
  Node* above = addBall(*screen, 2, {100, 151});
  Node* beside = addBall(*screen, 3, {151, 100});
  steps(2);
  EXPECT_THAT(diary, IsEmpty());
  above->setPosition({100, 149});
  steps(2);
  beside->setPosition({149, 100});
  steps(2);
  EXPECT_THAT(diary, ElementsAre("12", "13"));
}

TEST_F(Physics, AShapeFileBodyScalesAndTurnsWithItsParentAndReportsOnceForAllItsShapes) {
  Node* plate = screen->add<Node>();
  plate->setPosition({300, 300});
  ShapeFile(barShapes(), "Test.plist").attach("Bar.png", *plate->add<Node>()).tag = 1;
  addBall(*screen, 2, {300, 380});
  // Upright, the bar ends at 350 and the ball begins at 370. Doubled in scale it ends at 400 and
  // meets the ball.
  plate->setRotation(90);
  steps(2);
  EXPECT_THAT(diary, IsEmpty());

  plate->setScale({2, 2});
  steps(2);
  plate->setRotation(0);
  steps(5);
  // Covers the seam between the bar's two halves, yet must yield a single "13".
  addBall(*screen, 3, {300, 300});
  steps(5);
  plate->run(rotateBy(0.5, 90));
  steps(30);
  EXPECT_THAT(diary, ElementsAre("12", "13", "12"));
}

TEST_F(Physics, BodiesThatOnlyActionsMoveReportContactsButParkedOnesTouchNothing) {
  Node* mover = addBall(*screen, 1, {0, 0});
  Node* post = addBall(*screen, 2, {100, 0});
  mover->body()->dynamic = post->body()->dynamic = false;
  // These two share one spot and would meet if parked bodies took part; bodyCount leaves them out
  // too.
  addBall(*screen, 3, parkingPoint);
  addBall(*screen, 4, parkingPoint);
  mover->run(moveTo(0.5, {200, 0}));
  steps(30);
  EXPECT_THAT(diary, ElementsAre("12"));
  EXPECT_EQ(mover->position(), (Vec2{200, 0}));
  EXPECT_EQ(world->bodyCount(), 2U);
}

TEST_F(Physics, MasksDecideWhatIsReportedAndWithTheHandlerWhatPushes) {
  struct Case {
    Masks other;
    bool handlerAllows, reported, pushed;
  };
  // A mismatch in one body's masks is enough. The first number governs both effects, the second
  // pushing, the third reporting. In the fourth row nothing is reported, so the handler's refusal
  // has no say and the ball still pushes.
  for (const Case& pair : {Case{{1, 1, 1}, true, true, true},
                           {{1, 1, 1}, false, true, false},
                           {{1, 2, 1}, true, true, false},
                           {{1, 1, 2}, false, false, true},
                           {{2, 1, 1}, true, false, false}}) {
    Node* ball = addBall(*screen, 1, {0, 0});
    Node* other = addBall(*screen, 2, {50, 0});
    ball->body()->velocity = {200, 0};
    other->body()->masks = pair.other;
    onContact = [&] { return pair.handlerAllows; };
    steps(30);
    EXPECT_EQ(!takeDiary().empty(), pair.reported);
    EXPECT_EQ(other->position().x > 50, pair.pushed);
    ball->removeFromParent();
    other->removeFromParent();
  }
}

TEST_F(Physics, BodiesOfOneGroupNeitherMeetNorPushUntilOneLeavesIt) {
  onContact = [] { return true; };
  Node* first = addBall(*screen, 1, {0, 0});
  Node* second = addBall(*screen, 2, {5, 0});
  Node* sweeper = addBall(*screen, 3, {100, 0});
  first->body()->group = second->body()->group = sweeper->body()->group = 7;
  // The path from -100 to 100 runs over both other balls, so the shared group must silence sweeps
  // as well as overlaps.
  sweeper->body()->sweepFrom({-100, 0});
  steps(5);
  EXPECT_THAT(diary, IsEmpty());
  EXPECT_EQ(second->position(), (Vec2{5, 0}));

  second->body()->group = 8;
  steps(5);
  EXPECT_THAT(diary, ElementsAre("12"));
  EXPECT_GT(second->position().x, 5);
}

TEST_F(Physics, AJumpCarriesItsNodeToTheTargetFromWhereItFallsFromRest) {
  Node* pizza = addBall(*screen, 1, {0, -143});
  pizza->body()->affectedByGravity = true;
  pizza->body()->angularVelocity = 2;
  pizza->run(sequence(delay(0.5), jumpTo(1.5, {400, 1100}, 350)));
  steps(120);
  EXPECT_EQ(pizza->position(), (Vec2{400, 1100}));
  // Two seconds at 2 radians a second make 4 radians; node rotation counts the other way round,
  // hence the minus.
  EXPECT_NEAR(pizza->rotation(), -toDegrees(4), 1e-6);
  steps(60);
  // One second from rest under 200 falls 100. Speed gathered during the two seconds before would
  // add another 400.
  EXPECT_THAT(pizza->position(), IsNear(Vec2{400, 1000}, 2));
}

TEST_F(Physics, ASweepMeetsWhatItLeaptOverNearestFirstUntilItIsParked) {
  addBall(*screen, 2, {300, 15});
  addBall(*screen, 3, {100, -15});
  addBall(*screen, 4, {200, 25});
  addBall(*screen, 5, {500, 0});
  Node* blade = addBall(*screen, 1, {500, 0});
  // Ball 4 is 25 off the path, beyond the radii's sum of 20, and is missed; balls 2 and 3 are 15
  // off and are met.
  blade->body()->sweepFrom({0, 0});
  steps(5);
  EXPECT_THAT(takeDiary(), ElementsAre("13", "12", "15"));

  // Parking inside the handler ends the sweep at ball 2, so ball 3 further along is not reported.
  onContact = [=] { return blade->park(), false; };
  blade->setPosition({0, 0});
  blade->body()->sweepFrom({400, 0});
  steps(1);
  EXPECT_THAT(takeDiary(), ElementsAre("12"));
}

TEST_F(Physics, AHandlerMayRemoveReplaceOrThrowAwayTheBodiesThatMet) {
  Node* removed = addBall(*screen, 1, {0, 0});
  Node* replaced = addBall(*screen, 2, {5, 0});
  Node* thrown = addBall(*screen, 3, {0, 5});
  // All three balls overlap, and each pair includes the removed or the replaced one, so whichever
  // pair comes first must be the only one reported.
  onContact = [&] {
    removed->removeFromParent();
    replaced->setBody(Body::circle(1)).masks = {};
    thrown->body()->velocity = {1e8, 1e8};
    return true;
  };
  steps(5);
  EXPECT_THAT(diary, testing::SizeIs(1));
  EXPECT_GT(thrown->position().x, 1e6);
  EXPECT_EQ(world->bodyCount(), 1U);
}

// CTest runs each test in a process of its own, so this world is the first.
TEST(FirstPhysicsWorld, PrintsNothing) {
  testing::internal::CaptureStdout();
  const PhysicsWorld world({}, nullptr);
  // Shows that standard output still works after the world is built, so silence is not won by
  // closing it.
  std::puts("still ours");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "still ours\n");
}

}  // namespace
