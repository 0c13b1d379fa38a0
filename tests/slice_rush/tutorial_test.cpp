/*
 * Plays the tutorial that covers the board on a first play. The fixture opens level 1 without
 * marking SRInstruction as done, press turns the pages, and page reads the current one back from
 * the name of its picture. The flag is saved only once the last page is done, which separates
 * finishing from leaving.
 */
#include "rush_test.h"

namespace slice_rush {
namespace {

using harness::tall;

class FirstPlay : public RushTest {
protected:
  FirstPlay() {
    game.startAt([] {
      app::globals.SRSelectedLevel = 1;
      return app::routes().sliceRushBoard();
    });
    game.wait(1.0);
  }

  /// 0 if there is none.
  int page() const {
    constexpr std::string_view prefix = "Instruction_Popup_";
    const auto pages = game.view().pictures(prefix);
    EXPECT_LE(pages.size(), 1);
    // stoi stops at the first character that is no digit, so a name going on with 3.png gives 3.
    return pages.empty() ? 0 : std::stoi(pages.front().image.substr(prefix.size()));
  }

  void press(const char* button, int times = 1) {
    // The taps follow each other without a wait between them, as from an impatient player.
    for (int tap = 0; tap < times; ++tap) game.tapOn(button);
    game.wait(0.3);
  }
};

TEST_F(FirstPlay, OnlyTheShownButtonsReact) {
  press("Instruction_Next.png");
  ASSERT_EQ(page(), 2);
  // Page 1 hides this button, so its place is noted now to be tapped later.
  const auto oldBack = game.view().get("Instruction_Pre.png").center();
  press("Instruction_Pre.png", 3);
  EXPECT_EQ(page(), 1);
  EXPECT_FALSE(shows("Instruction_Pre.png"));

  game.takeSounds();
  for (const auto point :
       {oldBack, tall({333, 687}), tall({700, 1111}), RushPlayer::middle, RushPlayer::rightSide}) {
    game.tap(point);
    game.wait(1.5);
  }
  EXPECT_EQ(page(), 1);
  EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
  EXPECT_FALSE(player.look().isDescending);
  EXPECT_EQ(game.view().pictures("SR_Pizza_").front().rotation, 0);

  press("Instruction_Next.png", 2);
  EXPECT_EQ(page(), 3);
}

TEST_F(FirstPlay, TheLastPageEndsItOnceHoweverOftenItIsTapped) {
  for (int expected = 1; expected < 7; ++expected) {
    EXPECT_EQ(page(), expected);
    EXPECT_EQ(game.view().get("Instruction_BlackBG.png").box.clippedTo({{}, {768, 1024}}).size,
              engine::designSize);
    press("Instruction_Next.png");
  }
  EXPECT_FALSE(app::keys::SRInstruction.read());
  press("Instruction_Next.png", 3);
  EXPECT_TRUE(app::keys::SRInstruction.read());
  EXPECT_THAT(game.view().pictures("Instruction_"), testing::IsEmpty());

  // With the 0.3 in press, the slice is falling 3.9 seconds after the taps and has landed by 4.3.
  game.wait(3.6);
  EXPECT_TRUE(player.look().isDescending);
  game.wait(0.4);
  EXPECT_THAT(player.look().slices[0], testing::SizeIs(1));
}

TEST_F(FirstPlay, LeavingHalfwayKeepsItForNextTime) {
  press("Instruction_Next.png");
  game.back();
  game.wait(0.8);
  EXPECT_EQ(game.screen(), "Slice_Rush") << "the back key is not on yet";
  game.back();
  arriveAt("SliceRush_LevelScreen");
  game.tapOn("1");
  arriveAt("Slice_Rush");
  EXPECT_EQ(page(), 1);
}

}  // namespace
}  // namespace slice_rush
