/*
 * Turns the ad service's callbacks into two polled globals, through a single listener that lives
 * on after the first request.
 */
#include "app/bridge.h"

#include "app/build_settings.h"
#include "app/globals.h"
#include "engine/director.h"

namespace app {
namespace {

constexpr auto placement = "rewarded";

engine::AdService& ads() {
  return engine::director().services().ads;
}

}  // namespace

void Bridge::showRewardedVideo() {
  // Start-up clears isAdListenerSet, so a new Application registers this same object with its own
  // ad service.
  static Bridge listener;

  globals.isVideoFlag = videoIdle;
  globals.isVideoRunning = false;
  if (!globals.isAdListenerSet) ads().setListener(listener);
  globals.isAdListenerSet = true;
  ads().show(placement);
}

void Bridge::showExitDialog() {
  engine::host().callStatic(buildSettings().AppActivityClassName, "exitpopup", "()V");
}

// A closing that follows overwrites isVideoFlag but leaves isVideoRunning true, so the reward
// outlasts it.
void Bridge::reward() {
  globals.isVideoFlag = videoRewarded;
  ads().cache(placement);
  globals.isVideoRunning = true;
}

void Bridge::closing() {
  globals.isVideoFlag = videoClosed;
  ads().cache(placement);
}

void Bridge::closed() {
  closing();
}

void Bridge::loadFailed() {
  globals.isVideoFlag = videoClosed;
}

}  // namespace app
