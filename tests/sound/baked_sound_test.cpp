// Listens to the baked files through the mixer that the game plays them with.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "bake/sound/band.h"

namespace bake::sound {
namespace {

float level(Frame frame) {
  return std::max(std::abs(frame.left), std::abs(frame.right));
}

double peakDecibels(std::span<const Frame> frames) {
  // The small addend keeps the logarithm finite: pure silence gives -180, full scale 0.
  return 20 * std::log10(peakOf({frames.begin(), frames.end()}) + 1e-9);
}

// Takes 16-bit stereo, four bytes to a frame, so size must be a multiple of 4. Samples are scaled
// to between -1 and 1: 16384 becomes 0.5.
void append(Audio& audio, const Uint8* bytes, size_t size) {
  for (size_t at = 0; at < size; at += 4) {
    Sint16 pair[2];
    std::memcpy(pair, bytes + at, sizeof pair);
    audio.push_back({pair[0] / 32768.0F, pair[1] / 32768.0F});
  }
}

class BakedSound : public testing::Test {
protected:
  void SetUp() override {
    // The disk driver needs no sound card and, with no delay, mixes as fast as it can.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    // SDL reads these variables on opening the audio, so they must be set before that.
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    // The 0 allows no change of format, so what is decoded and mixed is the 16-bit stereo that
    // append expects.
    ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0)
        << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  static Audio decode(const std::string& name) {
    // The chunk is freed on return, before TearDown closes the mixer. A file that fails to load
    // gives empty audio, which the caller's size check turns into a failure.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV((BAKED_DIR "/" + name).c_str()), Mix_FreeChunk);
    Audio audio;
    if (chunk) append(audio, chunk->abuf, chunk->alen);
    return audio;
  }

  /// What the mixer puts out from the moment the looping music starts.
  static Audio playLooping(const std::string& name, size_t frames) {
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(
        Mix_LoadMUS((BAKED_DIR "/" + name).c_str()), Mix_FreeMusic);
    struct Tape {
      size_t wanted;
      Audio audio;
      // Written on SDL's audio thread and polled by the test's own, hence atomic.
      std::atomic<bool> full = false;
    } tape{frames};
    const auto listen = [](void* data, Uint8* bytes, int size) {
      auto& onto = *static_cast<Tape*>(data);
      // Buffers of pure zeros before the music are dropped; once something is recorded, later
      // silence is kept, so that a gap at the seam shows.
      const bool started =
          !onto.audio.empty() || std::any_of(bytes, bytes + size, [](Uint8 b) { return b != 0; });
      if (started && !onto.full) append(onto.audio, bytes, size);
      onto.full = onto.audio.size() >= onto.wanted;
    };
    Mix_SetPostMix(listen, &tape);
    // Loops the music until the tape is full, or gives up after 6000 waits of 10 ms, a minute, and
    // returns a short tape.
    if (Mix_PlayMusic(music.get(), -1) == 0)
      for (int waited = 0; !tape.full && waited < 6000; ++waited) SDL_Delay(10);
    // Must come before the tape is moved from: the callback holds a pointer to it.
    Mix_SetPostMix(nullptr, nullptr);
    return std::move(tape.audio);
  }
};

TEST_F(BakedSound, EveryEffectStartsAtOnceEndsInSilenceAndHasHeadroom) {
  for (const char* name :
       {"tap button.mp3", "Pizza_Click.mp3", "Done_Plate.mp3", "LevelSelect_Snd.mp3",
        "Level_Up_Snd.mp3", "TimesUp.mp3", "bomb (11).mp3", "bomb (6).mp3", "throw (8).mp3",
        "throw.mp3", "fruitSlice.wav", "SR_PutSound.mp3", "Put Sound (2).mp3", "combo.mp3"}) {
    SCOPED_TRACE(name);
    const Audio audio = decode(name);
    // Also guards the cuts below, since a span may not be asked for more frames than it has.
    ASSERT_GT(audio.size(), framesIn(0.05)) << Mix_GetError();
    const std::span frames(audio);
    const double peak = peakDecibels(frames);
    EXPECT_GE(peak, -12);
    EXPECT_LE(peak, -1);
    EXPECT_GT(peakDecibels(frames.first(framesIn(0.03))), peak - 15);
    EXPECT_LT(peakDecibels(frames.last(framesIn(0.01))), -70);
  }
}

TEST_F(BakedSound, TheMusicIsLongAndLoudAndLoopsWithoutAGapOrClick) {
  const Notation notation =
      readNotation("music", bake::readFile(ASSETS_DIR "/sound/crustwedge.score"));
  const Score score = parseScore(notation);
  EXPECT_GE(score.seconds(), 60);
  // Renders the score afresh to get the uncompressed loop that the mp3 is measured against; its
  // length in frames is where the seam lies.
  Audio master = record(score);
  masterLoop(master, score.seconds(), score.loopLoudness.value_or(0), notation.peak);

  const size_t seam = master.size();
  const Audio heard = playLooping("crustwedge.mp3", seam + framesIn(2));
  ASSERT_GE(heard.size(), seam + framesIn(2)) << Mix_GetError();

  double energy = 0;
  for (const Frame frame : heard) energy += frame.left * frame.left + frame.right * frame.right;
  EXPECT_GT(10 * std::log10(energy / (2.0 * heard.size())), -16);
  EXPECT_LT(peakDecibels(heard), -0.5);

  // A single frame lost or added at the seam would put the second time round out of step.
  const auto same = [](Frame a, Frame b) {
    return level({a.left - b.left, a.right - b.right}) < 1e-3F;
  };
  EXPECT_TRUE(std::equal(heard.begin() + seam, heard.end(), heard.begin(), same));

  // A click would stand out from the encoder's usual departure from the master.
  Audio error;
  for (size_t i = 0; i < heard.size(); ++i)
    error.push_back(
        {heard[i].left - master[i % seam].left, heard[i].right - master[i % seam].right});
  const size_t near = framesIn(0.005);
  const double atSeam = peakDecibels(std::span(error).subspan(seam - near, 2 * near));
  // The error within 5 ms either side of the seam has to stay below the worst in the rest of the
  // second round, and below a fixed limit besides.
  EXPECT_LT(atSeam, peakDecibels(std::span(error).subspan(seam + near)));
  EXPECT_LT(atSeam, -26);
}

}  // namespace
}  // namespace bake::sound
