#include "app/video_continue.h"

#include "app/bridge.h"
#include "app/globals.h"
#include "app/layout.h"
#include "engine/actions.h"
#include "engine/widgets/button.h"

namespace app {

using namespace engine;

namespace {

constexpr Seconds offerTime = 15;
constexpr Seconds patience = 10;

}  // namespace

VideoContinue::VideoContinue(std::function<void()> grant) : grant_(std::move(grant)) {
  add<Button>("Loading_BG_2.png", windowCenter)->setOpacity(180);

  // The spinner turns inside a squeezed parent, so that it stays round in the tall window.
  auto* spinner = add<Node>();
  spinner->setPosition(windowCenter);
  spinner->setScale(upright);
  spinner->addPicture("LF_loading.png", {})->run(repeatForever(rotateBy(2, 720)));
  hide();
}

void VideoContinue::offer(ProgressTimer& ring, Node& continueButton, Node& homeButton) {
  continueButton.show();
  homeButton.hide();
  ring.run(sequence(progressFromTo(offerTime, 100, 0), call([&] {
                      homeButton.show();
                      continueButton.hide();
                    })));
}

void VideoContinue::watchVideo() {
  Bridge::showRewardedVideo();
  show();
  everyFrame(&VideoContinue::poll);
  after(patience, &VideoContinue::giveUpWaiting);
}

void VideoContinue::poll() {
  // A video watched to its end reports its closing too, so the reward is looked for first.
  const bool rewarded = globals.isVideoRunning || globals.isVideoFlag == videoRewarded;
  if (!rewarded && globals.isVideoFlag != videoClosed) return;
  endWait();
  if (rewarded) grant_();
}

void VideoContinue::endWait() {
  hide();
  cancel(&VideoContinue::poll);
  globals.isVideoFlag = videoIdle;
  globals.isVideoRunning = false;
}

}  // namespace app
