/*
 * Plays the duel by dragging slices and germs between the pans and the plates, and checks the
 * table against the clock. A test starts a duel from a seed, reads the table as it stands, flicks
 * a piece in no time, then waits just short of and just past the moment when something is due.
 * That makes the waits add up: changing one shifts the checks after it. The computer moves by
 * itself all the while, so tests of the player's moves either finish before it matters or wait for
 * its hand first.
 */
#include <algorithm>
#include <cmath>

#include "duel/duel_test.h"

namespace duel_test {
namespace {

using engine::Seconds;
using engine::Vec2;
using harness::tall;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Bare table between the pans and the player's plates, where nothing can be dropped.
constexpr Vec2 nowhere = tall({384, 470});

class Duel : public DuelTest {
protected:
  // A hand already in sight must go first, so that the caller continues from the start of a new
  // move and not from the middle of an old one. The 20 seconds leave room for several slow moves.
  bool waitForHand() {
    const auto shown = [this] { return game.view().shows("MP_PA_hand.png"); };
    return game.waitUntil([&] { return !shown(); }, 1) && game.waitUntil(shown, 20);
  }

  /// With the player idle, the computer only ever uses the first pan.
  Vec2 waitForGerm() {
    // Sounds are dropped here, so a caller's later list begins with the germ already in its pan.
    EXPECT_TRUE(game.waitUntil([this] { return table().pans[0].hasGerm; }, 30));
    game.takeSounds();
    return table().pans[0].center;
  }

  bool germIsOut() const { return !game.view().pictures("MP_PA_Germs_").empty(); }
};

TEST_F(Duel, OpensWithBothDuellistsAndASliceInEachPan) {
  // The name has a format sign, quotes and Greek letters, and must be drawn exactly as stored.
  game.store().writeText("UserName", "%s \"Ζωή\"");
  game.store().writeInt("UserWinning", 8);
  game.store().writeInt("UserProfile", 3);
  startDuel();

  const harness::View view = game.view();
  EXPECT_THAT(view.texts(), testing::IsSupersetOf({"%s \"Ζωή\"", "Enzo", "Level 2"}));
  EXPECT_THAT(view.get("MP_PA_Profile_3.png").center(), IsNear(tall({110, 66}), 0.01));
  EXPECT_THAT(view.get("MP_PA_Profile_6.png").center(), IsNear(tall({110, 1007}), 0.01));
  for (const Dish& pan : table().pans) EXPECT_EQ(pan.slices.size(), 1U);

  // A resting slice can be taken from its own pan only, and a mere tap puts it on no plate.
  for (const auto& slice : view.pictures("MP_PA_PizzaPart_")) {
    int touched = 0;
    for (const char* dishes : {"MP_PA_Middle_pan", "MP_PA_BasePlate"}) {
      for (const auto& dish : view.pictures(dishes)) touched += slice.box.intersects(dish.box);
    }
    EXPECT_EQ(touched, 1);
  }
}

TEST_F(Duel, ADroppedSliceStaysOnThePlateAndItsPanIsRefilled) {
  startDuel();
  const Table before = table();
  flick(before.pans[2].center, before.mine[1].center);

  EXPECT_EQ(table().mine[1].slices, before.pans[2].slices);
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("Pizza_Click.mp3"));
  // A refill is due between 0.15 and 0.25 s after the slice is taken, which is why other tests
  // wait 0.25 s between moves.
  game.wait(0.15);
  EXPECT_THAT(table().pans[2].slices, IsEmpty());
  game.wait(0.1);
  EXPECT_THAT(table().pans[2].slices, ElementsAre(testing::AnyOf(1, 2)));
}

TEST_F(Duel, BothPansAreRefilledWhenTwoAreUsedAtOnce) {
  startDuel();
  const Table before = table();
  flick(before.pans[1].center, before.mine[0].center);
  flick(before.pans[2].center, before.mine[2].center);
  game.wait(0.3);
  EXPECT_EQ(table().pans[1].slices.size(), 1U);
  EXPECT_EQ(table().pans[2].slices.size(), 1U);
}

TEST_F(Duel, ASliceThatIsNotPlacedGoesHomeAndCanBeTakenAgain) {
  startDuel();
  const Table before = table();
  const Vec2 pan = before.pans[2].center;
  const auto expectHome = [&] {
    game.wait(0.35);
    EXPECT_EQ(table().pans[2].slices, before.pans[2].slices);
  };

  flick(pan, before.theirs[2].center);
  expectHome();

  game.down(pan);
  game.move(before.mine[2].center);
  // With input off, the release does not arrive as an ordinary drop. The slice must go home
  // although it hangs over a plate that would take it, and must not stay stuck to the finger.
  game.director().setInputEnabled(false);
  game.up(before.mine[2].center);
  game.director().setInputEnabled(true);
  expectHome();

  flick(pan, before.mine[2].center);
  EXPECT_EQ(table().mine[2].slices, before.pans[2].slices);
}

TEST_F(Duel, ADropThatPlacesOneOfTwoSlicesSendsTheOtherHome) {
  // Snatching the computer's slice in the air earns its pan a refill from each side.
  bool found = false;
  // The slices dealt depend on the seed, so seeds are tried until the plate holds a 1 and the pan
  // both a 1 and a 2.
  for (std::uint32_t seed = 1; seed < 200 && !found; ++seed) {
    startDuel(seed);
    game.wait(0.15);
    flick(game.view().get("MP_PA_hand.png").center(), table().mine[0].center);
    game.wait(0.6);
    found = table().mine[0].slices == std::set{1} && table().pans[0].slices == std::set{1, 2};
  }
  ASSERT_TRUE(found);

  // Both slices are dragged together. The plate has a 1 already, so it takes the 2 and the other 1
  // flies back to the pan, from where it must still fit on an empty plate.
  flick(table().pans[0].center, table().mine[0].center);
  game.wait(0.15);
  EXPECT_THAT(table().mine[0].slices, ElementsAre(1, 2));
  EXPECT_THAT(table().pans[0].slices, ElementsAre(1));
  flick(table().pans[0].center, table().mine[2].center);
  EXPECT_THAT(table().mine[2].slices, ElementsAre(1));
}

TEST_F(Duel, TheComputerCarriesTheFirstFreeSliceToItsFirstPlate) {
  startDuel();
  const Table before = table();
  // The carry ends between 0.45 and 0.55 s after the computer's first step, and the pan is
  // refilled within the next tenth.
  game.wait(0.45);
  EXPECT_THAT(table().theirs[0].slices, IsEmpty());
  game.wait(0.1);
  EXPECT_EQ(table().theirs[0].slices, before.pans[0].slices);
  EXPECT_THAT(table().pans[0].slices, IsEmpty());
  game.wait(0.1);
  EXPECT_EQ(table().pans[0].slices.size(), 1U);
  EXPECT_THAT(game.takeSounds(), IsEmpty());

  // It leaves alone what the player is holding.
  game.down(before.pans[0].center);
  ASSERT_TRUE(waitForHand());
  EXPECT_THAT(game.view().get("MP_PA_hand.png").center(), IsNear(before.pans[1].center, 0.01));
}

TEST_F(Duel, ACompletedPlateScoresAndHurriesTheComputer) {
  startDuel();
  DuelPlayer player(game);
  while (game.view().pictures("MP_PA_Plate_Anim_").empty()) {
    ASSERT_TRUE(player.makeMove());
    game.wait(0.25);
  }
  const harness::View view = game.view();
  EXPECT_THAT(game.takeSoundNames(), Contains("Done_Plate.mp3").Times(1));
  EXPECT_THAT(view.texts(), Contains("+1"));
  const double percent = *view.pictures("MP_PA_ProgressUpPart").front().percent;
  // The bar's share gives the number of plates needed: at 20 percent a plate, 100 / 20 makes the
  // text "1/5".
  EXPECT_THAT(view.texts(), Contains("1/" + std::to_string(std::lround(100 / percent))));
  EXPECT_THAT(table().mine, Contains(testing::Field(&Dish::slices, IsEmpty())));

  ASSERT_TRUE(waitForHand());
  // After one plate the computer's delay is 2.5 s instead of 3.5, so its next move falls between
  // these two looks. That move may use a germ, so either sign will do.
  game.wait(2.45);
  EXPECT_FALSE(game.view().shows("MP_PA_hand.png"));
  game.wait(0.1);
  EXPECT_TRUE(game.view().shows("MP_PA_hand.png") || germIsOut());
}

TEST_F(Duel, APanIsRefilledWhileAFullPlateWaitsToBeCleared) {
  // Finds the first of the player's plates that lacks the slice now in the last pan. The slices
  // are ordered sets, which std::ranges::includes needs.
  const auto plateForLastPan = [this] {
    const Table now = table();
    return *std::ranges::find_if(now.mine, [&](const Dish& plate) {
      return !std::ranges::includes(plate.slices, now.pans[2].slices);
    });
  };
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    startDuel(seed);
    const Vec2 pan = table().pans[2].center;
    // Stops when a plate holds five slices and the last pan offers the sixth, so the next flick
    // completes it.
    while (plateForLastPan().slices.size() < 5) {
      flick(pan, plateForLastPan().center);
      game.wait(0.25);
    }
    // The computer's next move puts off the check of the plates, but not the refill.
    ASSERT_TRUE(waitForHand());
    // Without a finished plate the moves are 3.5 s apart, so the computer moves about 0.1 s after
    // this flick, while the full plate is still waiting.
    game.wait(3.4);
    flick(pan, plateForLastPan().center);
    game.wait(0.25);
    ASSERT_THAT(table().mine, Contains(testing::Field(&Dish::slices, testing::SizeIs(6))));
    ASSERT_EQ(table().pans[2].slices.size(), 1U);
  }
}

TEST_F(Duel, TheComputerThrowsEveryFifthMovesGermAtTheFullestPlate) {
  startDuel();
  flick(table().pans[1].center, table().mine[1].center);
  flick(table().pans[2].center, table().mine[2].center);
  // The first move comes at 0 and the fifth at 4 * 3.5 = 14 s. Its pan gets the germ between 14.55
  // and 14.65 s.
  game.wait(4 * 3.5 + 0.55);
  EXPECT_FALSE(germIsOut());
  game.wait(0.1);
  EXPECT_TRUE(table().pans[0].hasGerm);
  EXPECT_THAT(table().pans[0].slices, IsEmpty());

  game.takeSounds();
  // The next move claims the germ at 17.5 s and, with no plate scored, holds it for one second
  // more. So it still lies there at 18.45 s and has burst by 18.8 s.
  game.wait(2.85 + 0.95);
  EXPECT_TRUE(table().pans[0].hasGerm);
  game.wait(0.35);
  EXPECT_FALSE(germIsOut());
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("bomb (11).mp3"));
  // Both plates hold one slice, so on a tie the earlier one is hit.
  EXPECT_THAT(table().mine[1].slices, IsEmpty());
  EXPECT_EQ(table().mine[2].slices.size(), 1U);
  EXPECT_EQ(table().pans[0].slices.size(), 1U);
}

TEST_F(Duel, ThePlayerCanStealAClaimedGermAndSpoilAPlate) {
  startDuel();
  const Vec2 pan = waitForGerm();
  // The germ appears about 2.9 s before the computer's next move, so this is 0.1 s into its claim.
  // A flick is refused at that moment, but works 0.2 s later, before the computer throws.
  game.wait(2.9 + 0.1);
  flick(pan, table().theirs[0].center);
  EXPECT_TRUE(table().pans[0].hasGerm) << "just claimed";

  game.wait(0.2);
  ASSERT_THAT(table().theirs[0].slices, testing::Not(IsEmpty()));
  flick(pan, table().theirs[0].center);
  game.wait(2);
  EXPECT_THAT(table().theirs[0].slices, IsEmpty());
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("bomb (11).mp3"));
  EXPECT_EQ(table().pans[0].slices.size(), 1U);
}

TEST_F(Duel, AMissedGermReturnsToItsPanHoweverLongItWasHeld) {
  // The lengths cover a quick release and longer holds. After each, the computer must also go on
  // with its moves, and not wait for a germ it believes is held.
  for (Seconds held : {0.0, 0.15, 0.25, 0.5}) {
    SCOPED_TRACE(held);
    startDuel();
    game.down(waitForGerm());
    game.move(nowhere);
    game.wait(held);
    game.up(nowhere);
    game.wait(0.6);
    EXPECT_TRUE(table().pans[0].hasGerm);
    EXPECT_TRUE(waitForHand());
  }
}

TEST_F(Duel, AGermGrabbedTooLateIsGoneFromThePlayersHand) {
  startDuel();
  const Vec2 pan = waitForGerm();
  // This is just short of the one-second hold, so the grab comes right before the germ is thrown.
  // It bursts while the finger is still down, and what the finger then does must have no effect.
  game.wait(2.9 + 0.95);
  game.down(pan);
  game.wait(0.3);
  EXPECT_THAT(game.takeSoundNames(), ElementsAre("bomb (11).mp3"));
  game.move(table().theirs[0].center);
  EXPECT_FALSE(germIsOut());
  game.up(table().theirs[0].center);
  EXPECT_THAT(game.takeSounds(), IsEmpty());
}

TEST(DuelPace, QuickensWithEachOfThePlayersFirstFourPlates) {
  std::vector<Seconds> steps;
  for (int score = 0; score <= 7; ++score) {
    steps.push_back(duel::paceFor(score).computerMoveDelay);
    EXPECT_EQ(duel::paceFor(score).germThrowDelay, score == 0 ? 1 : 0);
  }
  // The delay shrinks up to the fourth plate and stays at 1 s from there.
  EXPECT_THAT(steps, ElementsAre(3.5, 2.5, 2.1, 1.7, 1, 1, 1, 1));
}

}  // namespace
}  // namespace duel_test
