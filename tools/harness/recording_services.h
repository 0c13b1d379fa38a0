// Sound, host and advertising for a game without a device: they note what is asked of them, and
// answer videos as told. Owned by the Harness.
#pragma once

#include <string>
#include <vector>

#include "engine/services.h"

namespace harness {

struct Sound {
  std::string name;
  double volume;

  bool operator==(const Sound&) const = default;
};

class RecordingAudio : public engine::Audio {
public:
  void playMusic(const std::string& name) override;
  void setMusicVolume(double volume) override { music.volume = volume; }
  void playEffect(const std::string& name) override;
  void setEffectsVolume(double volume) override { effectsVolume = volume; }
  void stopAllEffects() override {}

  Sound music{"", 1};
  double effectsVolume = 1;
  std::vector<Sound> effects;
};

class RecordingHost : public engine::Host {
public:
  void openUrl(const std::string& url) override { calls.push_back("open " + url); }
  void vibrate(double /*seconds*/) override { calls.emplace_back("vibrate"); }
  void callStatic(const std::string& className, const std::string& method,
                  const std::string& signature) override;
  void log(engine::LogLevel /*level*/, const std::string& line) override { lines.push_back(line); }

  /// "exit dialog", "vibrate", "video" and "open URL".
  std::vector<std::string> calls;
  std::vector<std::string> lines;
};

enum class AdOutcome {
  reward,   ///< The reward, then the two closing reports.
  dismiss,  ///< The two closing reports.
  fail,
  silent,
};

class ScriptedAds : public engine::AdService {
public:
  explicit ScriptedAds(RecordingHost& host) : host_(host) {}

  void setListener(engine::AdListener& listener) override { listener_ = &listener; }
  void show(const std::string& placement) override;
  void cache(const std::string& /*placement*/) override {}

  /// Answers the requests made so far.
  void answerRequests();
  /// Reports now, asked or not.
  void report(AdOutcome outcome);

  AdOutcome nextOutcome = AdOutcome::reward;

private:
  RecordingHost& host_;
  engine::AdListener* listener_ = nullptr;
  std::vector<AdOutcome> pending_;
};

}  // namespace harness
