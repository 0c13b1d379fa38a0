/*
 * Opens the mixer, loads the music at once and decodes the effects on another thread. The first
 * poll or playEffect starts the decoding; a later poll takes over the result when it is ready,
 * while playEffect waits for it. Without a real device, a dummy one lets the files be checked,
 * after which the sounds and the mixer are dropped and only the effects' names stay, so that an
 * unknown name still throws.
 */
#include "platform/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/asset_error.h"
#include "platform/quiet_stderr.h"

namespace platform {

namespace fs = std::filesystem;
using engine::AssetError;

namespace {

/// That of the files. The mixer must not resample the music, or its loop would click.
constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int effectChannels = 32;

// A failed opening undoes its own initialisation, so the one SDL_QuitSubSystem in ~Device matches
// the one attempt that succeeded.
bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Out-of-range volumes are clamped: 0.5 gives 64 of SDL_mixer's 128, and 1.5 gives 128.
int toMixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

std::string readFile(const fs::path& file) {
  std::error_code problem;
  const std::uintmax_t size = fs::file_size(file, problem);
  if (problem) throw AssetError(file.filename(), "the file is missing");
  std::string bytes(size, '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
  return bytes;
}

/// SDL keeps a little state for each thread, and frees it unasked only for threads of its own.
struct SdlThreadState {
  ~SdlThreadState() { SDL_TLSCleanup(); }
};

}  // namespace

MixerAudio::Device::Device() {
  const QuietStderr quiet;
  isReal_ = openMixer();
  if (!isReal_) {
    // The override priority wins even over a driver named in the environment. The hint is reset
    // before a failure is thrown, so it does not outlast this attempt.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) throw std::runtime_error(std::string("cannot start the mixer: ") + SDL_GetError());
  }
  Mix_AllocateChannels(effectChannels);
}

MixerAudio::Device::~Device() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::MixerAudio(const fs::path& folder, std::string musicName)
    : folder_(folder),
      musicName_(std::move(musicName)),
      musicBytes_(readFile(folder / musicName_)),
      music_(nullptr, Mix_FreeMusic) {
  // The stream reads from musicBytes_ itself, so those bytes must stay put while music_ lives;
  // being declared earlier, they are destroyed later. SDL_TRUE makes the loader free the stream,
  // even when it fails.
  SDL_RWops* source = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
  music_.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
  if (!music_) throw AssetError(musicName_, "it is not a sound file");
}

void MixerAudio::playMusic(const std::string& name) {
  if (name != musicName_) throw AssetError(name, "there is no such music");
  constexpr int forever = -1;
  // Once finishLoading has run without a device, music_ is null and the mixer closed, so audible_
  // must be tested before any mixer call.
  if (audible_) Mix_PlayMusic(music_.get(), forever);
}

void MixerAudio::setMusicVolume(double volume) {
  if (audible_) Mix_VolumeMusic(toMixerVolume(volume));
}

void MixerAudio::playEffect(const std::string& name) {
  finishLoading();
  const auto effect = effects_.find(name);
  if (effect == effects_.end()) throw AssetError(name, "the file is missing");
  if (!audible_) return;
  constexpr int anyGroup = -1;
  int channel = Mix_GroupAvailable(anyGroup);
  // With all channels busy, the longest-playing effect gives way. If none is playing any more, the
  // oldest is -1, which Mix_Volume would take to mean all channels; hence the 0.
  if (channel < 0) channel = std::max(Mix_GroupOldest(anyGroup), 0);
  // A channel keeps the volume of its last effect, so it is set before each start. A later
  // setEffectsVolume does not reach effects already playing.
  Mix_Volume(channel, toMixerVolume(effectsVolume_));
  Mix_PlayChannel(channel, effect->second.get(), 0);
}

void MixerAudio::stopAllEffects() {
  constexpr int allChannels = -1;
  if (audible_) Mix_HaltChannel(allChannels);
}

void MixerAudio::poll() {
  startLoading();
  if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    finishLoading();
}

MixerAudio::Effects MixerAudio::decodeEffects(const fs::path& folder,
                                              const std::string& musicName) {
  // Declared first, so that it is destroyed last, after the clean-up of a failed decoding.
  const SdlThreadState threadState;
  Effects effects;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    const std::string name = file.filename();
    if (name == musicName || (file.extension() != ".mp3" && file.extension() != ".wav")) continue;
    Effects::mapped_type sound(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!sound || sound->alen == 0) throw AssetError(name, "it is not a sound file");
    effects.emplace(name, std::move(sound));
  }
  return effects;
}

void MixerAudio::startLoading() {
  // The flag is needed beside the future: get() leaves the future invalid, and without the flag
  // the next poll would decode everything again.
  if (std::exchange(loadingStarted_, true)) return;
  // The future's destructor waits for the thread. As device_ is declared before loading_, the
  // mixer is still open until the decoding has ended.
  loading_ = std::async(std::launch::async, decodeEffects, folder_, musicName_);
}

void MixerAudio::finishLoading() {
  startLoading();
  if (!loading_.valid()) return;
  // An AssetError thrown on the decoding thread is thrown again here, in the caller of poll or
  // playEffect.
  effects_ = loading_.get();
  if (audible_) return;
  // Only the names are of use now, and a mixer left open would go on mixing silence.
  for (auto& effect : effects_) effect.second.reset();
  // The music is freed before the device goes, since SDL_mixer must still be open for that.
  music_.reset();
  device_.reset();
}

}  // namespace platform
