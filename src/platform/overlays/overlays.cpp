/*
 * Keeps at most one overlay and a queue of notices, and steps and draws both. An overlay gets a
 * fresh scene to itself, which step drops once the overlay says that it is closed. Notices live in
 * a scene of their own, drawn on top. Quitting is just a flag here, set by the callbacks of the
 * exit dialog and the busy card.
 */
#include "platform/overlays/overlays.h"

#include "platform/overlays/busy_card.h"
#include "platform/overlays/exit_dialog.h"
#include "platform/overlays/video_player.h"

namespace platform {

void Overlays::show(const std::string& /*placement*/) {
  // The game waits for an answer, so a video takes the place of whatever is open.
  open(std::make_unique<VideoPlayer>([this](bool watched) { reportVideo(watched); }));
}

void Overlays::showExitDialog() {
  // Unlike a video or the busy card, the exit dialog does not replace what is open, so asking
  // twice keeps the first dialog and its focus.
  if (!current_) open(std::make_unique<ExitDialog>([this] { quit_ = true; }));
}

void Overlays::showBusyCard() {
  open(std::make_unique<BusyCard>([this] { quit_ = true; }));
}

void Overlays::step() {
  if (current_) {
    scene_->step();
    // Checked after the scene's step, so that an overlay that closes itself in one of its actions
    // is not destroyed while that action runs.
    if (current_->isClosed()) {
      current_ = nullptr;
      scene_.reset();
    }
  }

  if (!shownNotice() && !waitingNotices_.empty()) {
    notices_.add<Notice>(waitingNotices_.front().text, waitingNotices_.front().topic);
    waitingNotices_.pop_front();
  }
  notices_.step();
}

Notice* Overlays::shownNotice() const {
  // A notice takes itself away, and is gone once the step is over.
  const auto& shown = notices_.children();
  // The cast holds because step adds nothing but Notices to this scene.
  return shown.empty() ? nullptr : static_cast<Notice*>(shown.front().get());
}

void Overlays::showNotice(std::string text, std::string topic) {
  if (!topic.empty()) {
    std::erase_if(waitingNotices_,
                  [&](const WaitingNotice& notice) { return notice.topic == topic; });
    // The new notice still waits its turn: step adds it once the old one has slid out and been
    // removed, and after any waiting notices on other topics.
    if (Notice* shown = shownNotice(); shown && shown->topic() == topic) shown->leave();
  }
  waitingNotices_.push_back({std::move(text), std::move(topic)});
}

void Overlays::render(engine::Canvas& canvas) {
  if (scene_) scene_->render(canvas);
  notices_.render(canvas);
}

void Overlays::open(std::unique_ptr<Overlay> overlay) {
  // Taken before the move below, which leaves `overlay` empty.
  current_ = overlay.get();
  scene_ = std::make_unique<engine::Scene>();
  scene_->adopt(std::move(overlay));
}

void Overlays::reportVideo(bool watchedToTheEnd) {
  if (!listener_) return;
  // The reward is given before the listener hears of the closing; a video left early skips it but
  // still reports both closing and closed.
  if (watchedToTheEnd) listener_->reward();
  listener_->closing();
  listener_->closed();
}

}  // namespace platform
