/*
 * Drives the blade with raw touches and with the player's swipes, and checks what has been cut by
 * counting the pieces in flight. A test first has a round dealt with a known order and known
 * extras, then strokes at positions read from the game and lets time pass before it counts.
 * Positions and time go together: things keep moving with each step, so a place read before a wait
 * is out of date after it.
 */
#include <cmath>
#include <numbers>

#include "app/sound.h"
#include "box_cutter_test.h"

namespace {

using harness::tall;
using testing::ElementsAre;
using testing::IsEmpty;

class BoxCutterBlade : public BoxCutterTest {
protected:
  /// A pizza that may be cut all the way, falling slowly below the top bar. Returns its centre.
  Vec2 startWithPizza() {
    // This order takes the most cutting, so the first cuts neither complete it nor go beyond it,
    // and the pieces stay in flight to be counted.
    startRound(eightEighths);
    game.wait(1.0);
    return one(Flying::whole).center;
  }

  /// A whole stroke between two steps.
  void flick(const std::vector<Vec2>& points) {
    game.down(tall(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) game.move(tall(points[i]));
    game.up(tall(points.back()));
    // The touches above are sent without a step between them; the game gets to act on them here.
    game.wait(0.2);
  }
};

TEST_F(BoxCutterBlade, AQuickSwipeThroughAPizzaIsOneCut) {
  for (const Vec2 reach : {Vec2{220, 0}, Vec2{-30, 200}}) {
    // The first swipe is 440 long: about 0.15 s at the lower speed, but 0.007 s at the higher.
    for (const double speed : {3000, 60000}) {
      const Vec2 pizza = startWithPizza() - Vec2{0, 50};
      player.swipe(pizza + reach, pizza - reach, speed);
      game.wait(0.2);
      EXPECT_THAT(pieces(), ElementsAre(0, 2, 0, 0)) << speed << " along " << reach.x;
    }
  }
}

TEST_F(BoxCutterBlade, AStrokeThatLingersCutsAgainOnceTheCutPauseIsOver) {
  const Vec2 inside = startWithPizza() - Vec2{70, 20};
  const auto wiggleFor = [&](int steps) {
    for (int n = 0; n < steps; ++n) {
      // The finger moves up and down by 5 and stays over the pizza, so the stroke goes on without
      // leaving it.
      game.move(tall(inside + Vec2{0, n % 2 * 5.0}));
      game.step();
    }
  };
  game.down(tall(inside));
  wiggleFor(engine::stepsIn(box_cutter::cutPause));
  EXPECT_THAT(pieces(), ElementsAre(0, 2, 0, 0));
  // A few steps beyond the pause are enough for one half to become two quarters.
  wiggleFor(4);
  EXPECT_THAT(pieces(), ElementsAre(0, 1, 2, 0));
}

TEST_F(BoxCutterBlade, FollowsEveryMoveThatComesBetweenTwoSteps) {
  Vec2 pizza = startWithPizza();
  game.tap(tall(pizza));
  // The stroke passes below the pizza, but a straight line from its first point to its last would
  // go through the middle. Joining just the ends would cut here.
  flick({pizza + Vec2{-200, 0}, pizza + Vec2{-200, -250}, pizza + Vec2{200, -250},
         pizza + Vec2{200, 0}});
  EXPECT_THAT(pieces(), ElementsAre(1, 0, 0, 0)) << "neither a tap nor a stroke around it cuts";

  pizza = one(Flying::whole).center;
  // The reverse case: both ends lie 250 below the pizza, and only the point between them touches
  // it.
  flick({pizza + Vec2{-200, -250}, pizza, pizza + Vec2{200, -250}});
  EXPECT_THAT(pieces(), ElementsAre(0, 2, 0, 0));

  pizza = one(Flying::half).center;
  flick({pizza - Vec2{200, 0}, pizza + Vec2{200, 0}});
  EXPECT_THAT(pieces(), ElementsAre(0, 1, 2, 0)) << "of two pieces in one step, one is cut";
  // The stroke runs from left to right, so the left half is cut and the one that remains lies to
  // the right.
  EXPECT_GT(one(Flying::half).middle().x, pizza.x) << "and that is the nearer";
}

TEST_F(BoxCutterBlade, CutsWhatFallsOnItOnlyWhileTheFingerIsDown) {
  for (const bool lifted : {false, true}) {
    const Vec2 below = startWithPizza() - Vec2{0, 300};
    game.down(tall(below - Vec2{20, 0}));
    // After this the finger rests, and the pizza falls the 300 onto it. The cut has to come from
    // the thing's movement, not the finger's.
    game.move(tall(below));
    if (lifted) game.up(tall(below));
    game.wait(1.0);
    EXPECT_EQ(all(Flying::whole).size(), lifted ? 1 : 0);
  }
}

TEST_F(BoxCutterBlade, StillCutsAfterAMouseHasDraggedItFarBelowTheWindow) {
  const Vec2 pizza = startWithPizza();
  game.down({20, 100});
  game.move({20, -900});
  game.wait(0.1);
  game.up({20, -900});
  flick({pizza - Vec2{200, 0}, pizza + Vec2{200, 0}});
  EXPECT_THAT(pieces(), ElementsAre(0, 2, 0, 0));
}

TEST_F(BoxCutterBlade, CannotReachWhatWaitsBehindTheTable) {
  // One extra for each round: nothing in the first, so that its order can be met undisturbed, and
  // the bomb in the second, which is the one under test.
  startRound(twoHalves, {nothing, bomb});
  cut(Flying::whole);
  game.waitUntil([&] { return player.order() == 0; }, 1);
  game.wait(0.4);
  // Sweeps the whole width twice, at the height of the waiting pizza and bomb and again at 0. A
  // cut bomb would cost a life.
  flick({{0, -140}, {768, -140}, {768, 0}, {0, 0}});
  game.wait(2.0);
  EXPECT_EQ(player.lives(), box_cutter::startingLives);
  EXPECT_EQ(all(Flying::bomb).size(), 1);
  EXPECT_THAT(pieces(), ElementsAre(1, 0, 0, 0));
}

TEST_F(BoxCutterBlade, NewPiecesTakeThePlaceOfTheOneThatWasCut) {
  startRound(eightEighths);
  for (const auto shape : {Flying::whole, Flying::half, Flying::half}) cut(shape);
  // Three of the four quarters are cut, which leaves one quarter and six eighths and the order
  // still open.
  for (int n = 0; n < 3; ++n) cut(Flying::quarter);
  // Whatever the order of the cuts, the pieces still point in the directions of one pizza.
  const double last = one(Flying::quarter).rotation;
  std::set<long> eighths;
  for (const Flying& piece : all(Flying::eighth)) {
    // Turns are counted in eighths from the remaining quarter. Adding 16 keeps the remainder from
    // being negative: -45 degrees gives -1, then 15, then 7. The quarter itself fills places 0 and
    // 1.
    eighths.insert((std::lround((piece.rotation - last) / 45) + 16) % 8);
  }
  EXPECT_THAT(eighths, ElementsAre(2, 3, 4, 5, 6, 7));
}

// Each extra acts further out than its picture reaches, which the ring around it shows.
TEST_F(BoxCutterBlade, CutsAnExtraFromJustInsideTheRingAroundItAndNotFromJustOutside) {
  struct Case {
    int extra;
    Flying::Shape shape;
    const char* ring;
  };
  for (const Case& test :
       {Case{bomb, Flying::bomb, "PC_Bomb_Reach_"}, Case{clock, Flying::clock, "PC_Prize_Reach"},
        Case{twoX, Flying::twoX, "PC_Prize_Reach"}}) {
    SCOPED_TRACE(test.ring);
    const Flying::Shape shape = test.shape;
    startRound(twoHalves, {test.extra});
    // This meets the order and clears the pizza away, so the strokes below have just the extra to
    // hit.
    cut(Flying::whole);
    game.wait(0.2);
    const auto inView = [&] {
      const auto things = all(shape);
      return things.size() == 1 && things[0].center.y > 350 && things[0].center.y < 800;
    };

    // A swipe along its way, this far from its middle, as it is drawn now.
    const auto swipeAt = [&](double offset) {
      ASSERT_TRUE(game.waitUntil(inView, 3));
      const harness::Seen seen = game.view().pictures(test.ring).at(0);
      // The box around a square turned by an angle is wider than its side by |sin| + |cos|. At 45
      // degrees a side of 200 has a box of about 283, and dividing by 1.414 gives back 200, so the
      // edge is 100 from the middle.
      const double turn = std::abs(std::sin(seen.rotation * std::numbers::pi / 180)) +
                          std::abs(std::cos(seen.rotation * std::numbers::pi / 180));
      const double edge = seen.box.size.x / 2 / turn;
      const Vec2 before = one(shape).center;
      EXPECT_THAT(seen.center(), IsNear(tall(before), 1));
      EXPECT_GT(edge, 65);

      // One step shows which way the extra moves. The stroke runs parallel to that, so its
      // distance from the middle stays the same while the extra moves on.
      game.step();
      const Vec2 now = one(shape).center;
      const Vec2 along = (now - before) * (1 / (now - before).length());
      const Vec2 passing = now + Vec2{-along.y, along.x} * (edge + offset);
      flick({passing - along * 60, passing + along * 60});
    };
    swipeAt(4);
    EXPECT_EQ(all(shape).size(), 1);
    swipeAt(-4);
    EXPECT_THAT(all(shape), IsEmpty());
  }
}

TEST_F(BoxCutterBlade, TheCutIsQuietAndWithSoundOffSilent) {
  for (const int isMusic : {1, 0}) {
    startRound(eightEighths);
    app::globals.isMusic = isMusic;
    app::applySoundSwitch();
    game.takeSounds();
    cut(Flying::whole);
    const auto sounds = game.takeSounds();
    // With sound off the effect is still played, but at volume 0.
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0].name, "combo.mp3");
    EXPECT_NEAR(sounds[0].volume, 0.2 * isMusic, 1e-6);
    EXPECT_NEAR(game.audio().effectsVolume, isMusic, 1e-6);
  }
}

}  // namespace
