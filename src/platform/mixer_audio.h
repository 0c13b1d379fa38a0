// The game's sound, on SDL_mixer. All of it is held in memory, so playing reads no file. With no
// sound device the files are checked all the same, and nothing plays. The desktop owns it.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/services.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class MixerAudio : public engine::Audio {
public:
  /// Every other sound file of the folder is an effect, decoded in the background from the first
  /// poll on: any sooner, and it would hold up the first frame.
  /// Throws AssetError if the music is missing or malformed.
  MixerAudio(const std::filesystem::path& folder, std::string musicName);

  void playMusic(const std::string& name) override;
  void setMusicVolume(double volume) override;
  /// Throws AssetError if there is no such effect.
  void playEffect(const std::string& name) override;
  void setEffectsVolume(double volume) override { effectsVolume_ = volume; }
  void stopAllEffects() override;

  /// Takes over the effects if they are ready, without waiting. Throws AssetError for a bad one.
  void poll();

private:
  /// The open mixer: on the sound device, or failing that on none, which still decodes.
  class Device {
  public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    bool isReal() const { return isReal_; }

  private:
    bool isReal_;
  };
  using Effects = std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>>;

  static Effects decodeEffects(const std::filesystem::path& folder, const std::string& musicName);
  void startLoading();
  void finishLoading();

  std::unique_ptr<Device> device_ = std::make_unique<Device>();
  bool audible_ = device_->isReal();
  std::filesystem::path folder_;
  std::string musicName_;
  std::string musicBytes_;
  std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music_;
  Effects effects_;
  bool loadingStarted_ = false;
  std::future<Effects> loading_;
  double effectsVolume_ = 1;
};

}  // namespace platform
