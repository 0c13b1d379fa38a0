// Whole duels, from the first step to the result. Setting DUEL_SEEDS plays that many of each kind.
#include <algorithm>
#include <cstdlib>

#include "app/save_keys.h"
#include "duel/duel_test.h"
#include "engine/random.h"

namespace duel_test {
namespace {

using app::globals;
using engine::Seconds;
using engine::Vec2;

bool offersAMove(const Table& table) {
  return std::ranges::any_of(table.pans, [&](const Dish& pan) {
    const auto hasRoom = [&](const Dish& plate) {
      return !std::ranges::includes(plate.slices, pan.slices);
    };
    return pan.hasGerm || std::ranges::any_of(table.mine, hasRoom) ||
           std::ranges::any_of(table.theirs, hasRoom);
  });
}

class WholeDuel : public DuelTest {
protected:
  static std::uint32_t seeds(std::uint32_t usually) {
    const char* wanted = std::getenv("DUEL_SEEDS");
    return wanted ? std::stoul(wanted) : usually;
  }

  bool isPlaying() const { return game.screen() == "MP_PlayArea"; }

  /// Left alone for a moment, everything comes to rest, every pan has something to offer, and one
  /// side or the other has a move.
  bool settles() {
    const auto inOrder = [this] {
      const Table now = table();
      const auto isBare = [](const Dish& pan) { return pan.slices.empty() && !pan.hasGerm; };
      return !isPlaying() ||
             (now.strays == 0 && std::ranges::none_of(now.pans, isBare) && offersAMove(now));
    };
    return game.waitUntil(inOrder, 2);
  }

  /// One hasty stroke, aimed at whatever is moving as often as at a pan, and not always finished.
  void fumble(engine::Random& dice) {
    const auto anyOf = [&](const std::vector<harness::Seen>& things) {
      const Vec2 miss{dice.real(-70, 70), dice.real(-60, 60)};
      return things[dice.integer(0, static_cast<int>(things.size()) - 1)].center() + miss;
    };
    const auto dither = [&] { game.wait(dice.integer(0, 12) * engine::stepTime); };

    const harness::View view = game.view();
    std::vector<harness::Seen> sources = view.pictures("MP_PA_Middle_pan");
    for (const char* moving : {"MP_PA_hand", "MP_PA_Germs_"}) {
      for (const auto& thing : view.pictures(moving)) sources.insert(sources.end(), 3, thing);
    }
    const Vec2 from = anyOf(sources);
    const Vec2 to = anyOf(view.pictures(dice.integer(0, 2) ? "MP_PA_Middle" : "MP_PA_BasePlate"));

    game.down(from);
    dither();
    if (dice.integer(0, 4) > 0) game.move(to);
    dither();
    if (dice.integer(0, 9) == 0) game.director().cancelTouch();
    game.up(to);
    dither();
  }

  /// Whether a touch on each pan lifts all the slices that rest in it.
  bool everySliceCanBeLifted() {
    for (std::size_t r = 0; isPlaying() && r < 3; ++r) {
      const Dish pan = table().pans[r];
      // The computer has first call on the slice that it has just pointed at.
      if (pan.slices.empty() || game.view().shows("MP_PA_hand.png")) continue;
      game.down(pan.center);
      game.move(pan.center + Vec2{0, 20});
      const bool lifted = table().pans[r].slices.empty();
      game.director().cancelTouch();
      if (!lifted) return false;
    }
    return true;
  }

  /// The sides whose bars are full.
  std::set<int> sidesAtTarget() const {
    std::set<int> sides;
    for (const auto& bar : game.view().pictures("MP_PA_ProgressUpPart")) {
      const bool isMine = bar.center().y < engine::windowCenter.y;
      if (bar.percent == 100) sides.insert(isMine ? duel::playerWon : duel::computerWon);
    }
    return sides;
  }
};

TEST_F(WholeDuel, ABriskPlayerWinsAndEachWinIsCounted) {
  int germs = 0;
  for (std::uint32_t seed = 1; seed <= seeds(8); ++seed) {
    SCOPED_TRACE(seed);
    startDuel(seed);
    DuelPlayer player(game);
    ASSERT_TRUE(player.playToTheEnd());
    EXPECT_TRUE(game.view().shows("LCS_BG2.png"));
    EXPECT_EQ(globals.WhoWin, duel::playerWon);
    EXPECT_EQ(app::keys::UserWinning.read(), static_cast<int>(seed));
    germs += player.germsThrown();
  }
  EXPECT_GT(germs, 0);
}

TEST_F(WholeDuel, AnIdlePlayerLoses) {
  for (std::uint32_t seed = 1; seed <= seeds(4); ++seed) {
    SCOPED_TRACE(seed);
    startDuel(seed);
    ASSERT_TRUE(game.waitFor("LevelFail", 300));
    EXPECT_EQ(globals.WhoWin, duel::computerWon);
    EXPECT_EQ(app::keys::UserWinning.read(), 0);
  }
}

TEST_F(WholeDuel, ThereIsAlwaysAMoveAndNoPanRunsDryAtAnyPace) {
  for (std::uint32_t seed = 1; seed <= seeds(10); ++seed) {
    SCOPED_TRACE(seed);
    startDuel(seed);
    DuelPlayer player(game);
    for (int moves = 0; isPlaying(); ++moves) {
      ASSERT_LT(moves, 2000);
      player.makeMove();
      game.wait(seed % 10 * 0.25);
      ASSERT_TRUE(settles());
    }
  }
}

TEST_F(WholeDuel, NoFumblingLeavesAPieceOutOfReach) {
  for (std::uint32_t seed = 1; seed <= seeds(6); ++seed) {
    SCOPED_TRACE(seed);
    startDuel(seed);
    engine::Random dice(seed);
    for (int strokes = 1; strokes <= 400 && isPlaying(); ++strokes) {
      fumble(dice);
      if (strokes % 10 != 0) continue;
      ASSERT_TRUE(settles()) << "after stroke " << strokes;
      ASSERT_TRUE(everySliceCanBeLifted()) << "after stroke " << strokes;
    }
    ASSERT_TRUE(DuelPlayer(game).playToTheEnd());
  }
}

// With this seed all the player's plates come to want one slice, which only a thrown germ brings
// out. Each germ sets the computer back, and each time it is the quicker to the slice.
TEST_F(WholeDuel, AStandOffOverTheLastSliceComesToAnEnd) {
  startDuel(5);
  DuelPlayer player(game, 0, 0);
  int moves = 0;
  for (; isPlaying(); ++moves) {
    ASSERT_LT(moves, 1000);
    game.wait(99 * engine::stepTime);
    player.makeMove();
    game.step();
  }
  EXPECT_GT(moves, 300) << "no longer a stand-off: find another seed";
  EXPECT_EQ(game.screen(), "LevelFail");
}

TEST_F(WholeDuel, AWinCountsOnceThoughThePlayerLeavesInTheClosingSecond) {
  const auto byKey = [this] { game.back(); };
  const auto byButton = [this] { game.tapOn("XQ_PA_Back.png"); };
  int wins = 0;
  const auto leaveAtTarget = [&](Seconds wait, const char* screen, const auto& leave) {
    SCOPED_TRACE(wait);
    startDuel();
    DuelPlayer player(game, 0, 0);
    for (int step = 1; sidesAtTarget().empty() && step < 30000; ++step) {
      if (step % 20 == 0) player.makeMove();
      game.step();
    }
    game.wait(wait);
    leave();
    EXPECT_TRUE(game.waitFor(screen));
    EXPECT_EQ(app::keys::UserWinning.read(), ++wins);
  };
  leaveAtTarget(0, "FitSlice_LevelScreen", byButton);
  leaveAtTarget(0.9, "FitSlice_LevelScreen", byKey);
  leaveAtTarget(0.9, "LevelFail", byButton);  // The press ends too late.
}

TEST_F(WholeDuel, TheFirstToTheTargetWinsAPhotoFinishASecondLater) {
  struct Race {
    std::uint32_t seed;
    int stepsBetweenMoves;
    int winner;
  };
  for (const Race& race : {Race{17, 100, duel::playerWon}, Race{36, 115, duel::computerWon}}) {
    SCOPED_TRACE(race.seed);
    startDuel(race.seed);
    DuelPlayer player(game, 0, 0);
    std::vector<std::set<int>> closingSteps;
    for (int step = 1; isPlaying() && step < 30000; ++step) {
      if (const auto sides = sidesAtTarget(); !sides.empty()) closingSteps.push_back(sides);
      if (step % race.stepsBetweenMoves == 0) player.makeMove();
      game.step();
    }
    ASSERT_EQ(closingSteps.size(), 60U);
    ASSERT_EQ(closingSteps.back().size(), 2U) << "no longer a photo finish: find another seed";
    EXPECT_THAT(closingSteps.front(), testing::ElementsAre(race.winner));
    EXPECT_EQ(globals.WhoWin, race.winner);
  }
}

}  // namespace
}  // namespace duel_test
