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

void ObjClass::rewardAd() {
  static ObjClass listener;

  globals.isVideoFlag = videoIdle;
  globals.isVideoRunning = false;
  if (!globals.isAdListenerSet) ads().setListener(listener);
  globals.isAdListenerSet = true;
  ads().show(placement);
}

void ObjClass::exitGame() {
  engine::host().callStatic(buildSettings().AppActivityClassName, "exitpopup", "()V");
}

void ObjClass::reward() {
  globals.isVideoFlag = videoRewarded;
  ads().cache(placement);
  globals.isVideoRunning = true;
}

void ObjClass::adViewWillDismissScreen() {
  globals.isVideoFlag = videoClosed;
  ads().cache(placement);
}

void ObjClass::adViewDidDismissScreen() {
  adViewWillDismissScreen();
}

void ObjClass::adViewDidFailToReceiveAdWithError() {
  globals.isVideoFlag = videoClosed;
}

}  // namespace app
