/*
 * Notes what the game asks of sound and host, and plays out scripted answers to its videos.
 */
#include "harness/recording_services.h"

#include <utility>

#include "engine/asset_error.h"
#include "platform/folders.h"

namespace harness {
namespace {

void requireBaked(const std::string& name) {
  static const auto folder = platform::assetFolder();
  if (!exists(folder / name)) throw engine::AssetError(name, "there is no such sound");
}

}  // namespace

void RecordingAudio::playMusic(const std::string& name) {
  // Checked first, so a missing sound throws and is not noted.
  requireBaked(name);
  music.name = name;
}

void RecordingAudio::playEffect(const std::string& name) {
  requireBaked(name);
  // Keeps the volume of this moment; later changes do not alter it.
  effects.push_back({name, effectsVolume});
}

void RecordingHost::callStatic(const std::string& /*className*/, const std::string& method,
                               const std::string& signature) {
  if (method == "exitpopup" && signature == "()V") calls.emplace_back("exit dialog");
}

void ScriptedAds::show(const std::string& placement) {
  host_.calls.emplace_back("video");
  // The outcome is settled when the video is asked for, not when it is answered.
  pending_.push_back(placement == "rewarded" ? nextOutcome : AdOutcome::fail);
}

void ScriptedAds::answerRequests() {
  // The queue is emptied first, so a video asked for by the listener waits for the next call.
  for (const AdOutcome outcome : std::exchange(pending_, {})) report(outcome);
}

void ScriptedAds::report(AdOutcome outcome) {
  if (!listener_ || outcome == AdOutcome::silent) return;
  if (outcome == AdOutcome::fail) return listener_->loadFailed();
  if (outcome == AdOutcome::reward) listener_->reward();
  listener_->closing();
  listener_->closed();
}

}  // namespace harness
