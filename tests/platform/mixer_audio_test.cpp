/*
 * Checks the mixer by listening to the samples it produces. Each test writes WAV files with one
 * constant level, so the mix is a plain sum that shows which sounds play and how loud. SDL's dummy
 * driver replaces a real device, and an unknown driver name acts as a machine without one.
 */
#include "platform/mixer_audio.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/asset_error.h"
#include "harness/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A stereo file whose every sample is `level`, so that a mix shows who is in it and how loud.
void writeSteadyWav(const std::filesystem::path& file, std::int16_t level, int frames) {
  std::ofstream out(file, std::ios::binary);
  // Writes each number in the size of its own type, so int and short below decide the header's
  // layout. WAV is little-endian, and so must the machine be.
  const auto put = [&](auto... numbers) {
    (out.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  out << "RIFF";
  put(36 + frames * 4);
  out << "WAVEfmt ";
  put(16, short{1}, short{2}, 44100, 44100 * 4, short{4}, short{16});
  out << "data";
  put(frames * 4);
  for (int n = 0; n < frames; ++n) put(level, level);
}

/// The next buffer that goes to the device.
std::vector<std::int16_t> listen() {
  struct Tap {
    std::promise<std::vector<std::int16_t>> buffer;
    bool filled = false;
  } tap;
  Mix_SetPostMix(
      [](void* data, Uint8* bytes, int size) {
        Tap& tap = *static_cast<Tap*>(data);
        const auto* samples = reinterpret_cast<std::int16_t*>(bytes);
        // The mixer may call again before the callback is removed, but a promise takes just one
        // value, so later buffers are ignored. `size` is in bytes, two for each sample.
        if (!std::exchange(tap.filled, true)) tap.buffer.set_value({samples, samples + size / 2});
      },
      &tap);
  auto buffer = tap.buffer.get_future().get();
  // Must happen before `tap` goes out of scope, as the callback points to it.
  Mix_SetPostMix(nullptr, nullptr);
  return buffer;
}

class MixerAudioTest : public testing::Test {
protected:
  MixerAudioTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // 300 frames last about 7 ms, so the music is heard on only if it loops. The hum's 10 seconds
    // outlast a test.
    writeSteadyWav(folder.path() / "music.wav", 4000, 300);
    writeSteadyWav(folder.path() / "hum.wav", 400, 44100 * 10);
  }

  harness::TemporaryFolder folder;
};

TEST_F(MixerAudioTest, EffectsOverlapTheLoopingMusicAndKeepTheirVolume) {
  MixerAudio audio(folder.path(), "music.wav");
  audio.playMusic("music.wav");
  audio.setMusicVolume(0.25);
  audio.playEffect("hum.wav");
  // With the files gone, the second hum has to come from memory.
  std::filesystem::remove_all(folder.path());
  audio.setEffectsVolume(0.5);
  audio.playEffect("hum.wav");
  audio.setEffectsVolume(0);
  // Music at 4000 * 0.25, the first hum in full and the second at half: a change of volume leaves
  // effects that already play alone.
  EXPECT_THAT(listen(), Each(1000 + 400 + 200));

  audio.stopAllEffects();
  EXPECT_THAT(listen(), Each(1000));
}

TEST_F(MixerAudioTest, ANewEffectIsHeardEvenWithEveryChannelBusy) {
  MixerAudio audio(folder.path(), "music.wav");
  audio.setEffectsVolume(0);
  for (int n = 0; n < 100; ++n) audio.playEffect("hum.wav");
  audio.setEffectsVolume(1);
  audio.playEffect("hum.wav");
  // The silent hums add 0, so 400 means that the new one got a channel.
  EXPECT_THAT(listen(), Each(400));
}

TEST_F(MixerAudioTest, WithNoDeviceItPlaysOnAndLeavesNoMixerRunning) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  MixerAudio audio(folder.path(), "music.wav");
  audio.playEffect("hum.wav");
  audio.playMusic("music.wav");
  audio.setMusicVolume(0.5);
  audio.stopAllEffects();
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

TEST_F(MixerAudioTest, BadFilesAreNamedWithOrWithoutADevice) {
  const auto names = [](const char* file) {
    return ThrowsMessage<engine::AssetError>(HasSubstr(file));
  };
  for (const char* driver : {"dummy", "no such driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    EXPECT_THAT([&] { MixerAudio(folder.path(), "lost.mp3"); }, names("lost.mp3"));
    EXPECT_THAT([&] { MixerAudio(folder.path(), "music.wav").playEffect("lost.mp3"); },
                names("lost.mp3"));

    for (const char* rubbish : {"", "this is no sound, but a few words of text"}) {
      std::ofstream(folder.path() / "torn.mp3") << rubbish;
      EXPECT_THAT([&] { MixerAudio(folder.path(), "torn.mp3"); }, names("torn.mp3"));
      const auto pollForAWhile = [&] {
        MixerAudio audio(folder.path(), "music.wav");
        // Merely lying in the folder, the torn file is not reported at once, so poll() gets at
        // least 5 seconds to throw.
        for (int n = 0; n < 5000; ++n, std::this_thread::sleep_for(1ms)) audio.poll();
      };
      EXPECT_THAT(pollForAWhile, names("torn.mp3"));
    }
    // Otherwise the next driver's checks would start with the torn file in place.
    std::filesystem::remove(folder.path() / "torn.mp3");
  }
}

}  // namespace
}  // namespace platform
