/*
 * Feeds short texts in the score and synth notations to the baker and checks the results in
 * numbers: notes, timed events, frames of audio. Mistakes must throw a std::runtime_error whose
 * message opens with the name given to readNotation and the line.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "bake/sound/performance.h"
#include "bake/sound/synth.h"

namespace bake::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

/// `text` starts on line 4.
Score scoreOf(const std::string& text) {
  return parseScore(readNotation("tune", "output a b.mp3\nplayer one\nplayer two\n" + text));
}

TEST(Score, ReadsNotesChordsPhrasesAndSwells) {
  const Score score = scoreOf(
      "tempo 120\n"
      "chord fifth c3 g3\n"
      "phrase turn  # A comment, unlike the sharp below.\n"
      "  f#4 bb4:2'>\n"
      "section\n"
      "  two r:6 |\n"
      "section\n"
      "  one p cresc turn*2 | f r fifth:5~ |\n");
  // The sections last 6 and 12 eighths. The tempo counts beats of three eighths, so 18 / 3 = 6
  // beats at 120 a minute take 3 seconds.
  EXPECT_DOUBLE_EQ(score.seconds(), 3);
  // Starts and lengths count eighths, and player one is silent for the first 6. The swell runs
  // evenly from p, 64, to f, 100, over the next 6: at 9 it has reached 64 + 36 * 3 / 6 = 82.
  EXPECT_THAT(score.players[0].notes, ElementsAre(FieldsAre(6, 1, 66, 64, false, false, false),
                                                  FieldsAre(7, 2, 70, 70, true, true, false),
                                                  FieldsAre(9, 1, 66, 82, false, false, false),
                                                  FieldsAre(10, 2, 70, 88, true, true, false),
                                                  FieldsAre(13, 5, 48, 100, false, false, true),
                                                  FieldsAre(13, 5, 55, 100, false, false, true)));
}

TEST(Score, ATremoloLetsEachStrokeGoBeforeTheNext) {
  const auto events = perform(scoreOf("tempo 120\nsection\n  one a4:6~ a4"));
  ASSERT_GT(events.size(), 20U);
  // Even events strike and odd ones release, so no stroke begins while the one before still
  // sounds.
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].velocity > 0, i % 2 == 0) << i;
}

TEST(Score, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"section\n  one c4 h4", "tune:5: 'h4' is not a note"},
      {"phrase a\n  c4:5 |\nsection\n  one a", "tune:5: '|' comes 1/8 too early"},
      {"section\n  one c4:6\n  two c4:5", "tune:6: 'two' plays 5/8 in a section of 6/8"},
      {"section\n  three c4", "tune:5: 'three' is not a player"},
      {"section\n  one cresc c4", "tune:5: 'cresc' needs a dynamic"},
      {"phrase a c4 a\nsection\n  one a", "tune:4: 'a' contains itself"},
      {"\ntempo fast", "tune:5: 'fast' is not a number"},
      {"tempo", "tune:4: 'tempo' needs a value"},
      {"output tune.ogg", "tune:4: 'tune.ogg' must end in"},
  };
  for (const auto& mistake : cases)
    EXPECT_THAT([&] { scoreOf(mistake.first); },
                ThrowsMessage<std::runtime_error>(StartsWith(mistake.second)));
}

TEST(Synth, AMistakeNamesItsFileAndLine) {
  for (const std::string layer : {"square", "sine pitch 100>", "sine loud 1", "sine attack 1"})
    EXPECT_THAT([&] { parseSynth(readNotation("pop", "output pop.wav\n" + layer)); },
                ThrowsMessage<std::runtime_error>(StartsWith("pop:2: ")));
}

TEST(Synth, ALayerWaitsForItsTimeAndGlidesByEqualIntervals) {
  const Audio audio =
      synthesise(parseSynth(readNotation("", "output a.wav\nsine pitch 100>400 at 0.5 for 1")));
  EXPECT_EQ(peakOf({audio.begin(), audio.begin() + framesIn(0.5)}), 0);
  int cycles = 0;
  for (size_t i = 1; i < audio.size(); ++i)
    if (audio[i - 1].left > 0 && audio[i].left <= 0) ++cycles;
  // Gliding by equal intervals, the pitch is 100 * 4^t, which adds up to 300 / ln 4, about 216
  // cycles in the second; a straight line in hertz would give 250.
  EXPECT_NEAR(cycles, 300 / std::log(4), 1);
}

TEST(Mastering, ALoopsTailRingsOverItsStart) {
  Audio audio(framesIn(1.5));
  audio[framesIn(1.25)] = {1, 1};
  masterLoop(audio, 1, -13, -6);
  ASSERT_EQ(audio.size(), framesIn(1));
  // The frame at 1.25 seconds lies past the 1 second loop and wraps to 0.25. As the loudest frame
  // it is brought to the peak of -6 dB, about 0.5.
  EXPECT_NEAR(audio[framesIn(0.25)].left, 0.5, 0.01);
}

}  // namespace
}  // namespace bake::sound
