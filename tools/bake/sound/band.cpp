/*
 * Renders a score into memory with FluidSynth, with no sound device involved. Each player gets the
 * channel of the same number as its index. Recording then alternates between rendering up to the
 * next key event and sending that event, so the synthesiser's clock is simply the number of frames
 * written so far.
 */
#include "bake/sound/band.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

#include "bake/sound/performance.h"

namespace bake::sound {
namespace {

// Recorded beyond the end of the score, so that the last notes can die away.
constexpr double ringSeconds = 3;
constexpr int volumeControl = 7;
constexpr int panControl = 10;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

// The sample rate must be the one that framesIn counts with, or notes would land at the wrong
// times and pitches.
Settings studio() {
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  // The font is compressed: unpack only the instruments that play.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
  return settings;
}

Synth seatPlayers(const Settings& settings, const std::vector<Player>& players) {
  // The first synthesiser sets up the library's tables, unguarded.
  static std::mutex oneAtATime;
  // Held until the function returns, so fonts are loaded one after another even when several
  // scores are recorded at once.
  const std::lock_guard lock(oneAtATime);

  Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
  // A synthesiser that could not be made takes the same way out as a font that could not be
  // loaded.
  const int font = synth ? fluid_synth_sfload(synth.get(), SOUND_FONT, 0) : FLUID_FAILED;
  if (font == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " SOUND_FONT);
  for (int channel = 0; channel < std::ssize(players); ++channel) {
    const Player& player = players[channel];
    if (fluid_synth_program_select(synth.get(), channel, font, player.bank, player.program) ==
        FLUID_FAILED)
      player.name.fail("asks for an instrument that the sound font does not have");
    fluid_synth_cc(synth.get(), channel, volumeControl, player.volume);
    // Pan runs from -1 to 1: -1 gives 1, 0 gives the centre 64, and 1 gives 127.
    fluid_synth_cc(synth.get(), channel, panControl, 64 + static_cast<int>(player.pan * 63));
    // The generator counts in tenths of a percent, so a reverb of 0.3 becomes 300, or 30 percent.
    fluid_synth_set_gen(synth.get(), channel, GEN_REVERBSEND,
                        static_cast<float>(player.reverb * 1000));
  }
  return synth;
}

}  // namespace

Audio record(const Score& score) {
  // Declared before the synthesiser, which uses them, so that they are destroyed after it.
  const Settings settings = studio();
  const Synth synth = seatPlayers(settings, score.players);

  Audio audio(framesIn(score.seconds() + ringSeconds));
  size_t done = 0;
  const auto playUntil = [&](size_t frame) {
    // Events on the same frame, such as the notes of a chord, need no sound rendered between them.
    if (frame == done) return;
    // A frame is two floats side by side, so left starts at offset 0 and right at 1, and both
    // advance by 2.
    fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), &audio[done], 0, 2,
                            &audio[done], 1, 2);
    done = frame;
  };
  // Events must come in order of time, as the frames already rendered cannot be gone back to.
  for (const KeyEvent& event : perform(score)) {
    // Rendering up to the event first makes the note start on its own frame.
    playUntil(framesIn(event.seconds));
    fluid_synth_noteon(synth.get(), event.player, event.key, event.velocity);
  }
  playUntil(audio.size());
  return audio;
}

}  // namespace bake::sound
