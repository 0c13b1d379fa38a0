// All that the platform shows over the game: the exit dialog, a video or the busy card, one at a
// time, and notices. It is also the advertising service, since the desktop's only video is the
// built-in one. The desktop owns it; opening an overlay and stepping need the director.
#pragma once

#include <deque>
#include <string>

#include "engine/scene.h"
#include "engine/services.h"
#include "platform/overlays/notice.h"
#include "platform/overlays/overlay.h"

namespace platform {

class Overlays : public engine::AdService {
public:
  void setListener(engine::AdListener& listener) override { listener_ = &listener; }
  void show(const std::string& placement) override;
  /// The built-in clip is always ready.
  void cache(const std::string& /*placement*/) override {}

  void showExitDialog();
  /// The card of a second copy of the game, whose OK quits.
  void showBusyCard();
  bool playerHasQuit() const { return quit_; }

  /// Shown after any earlier ones. A notice with a topic outdates the earlier ones on that topic:
  /// those still waiting are dropped, and one on screen leaves at once. May be called before there
  /// is a director.
  void showNotice(std::string text, std::string topic = {});

  /// The overlay that holds the game still and takes its input, if one is open.
  Overlay* current() const { return current_; }

  void step();
  void render(engine::Canvas& canvas);

private:
  void open(std::unique_ptr<Overlay> overlay);
  void reportVideo(bool watchedToTheEnd);
  /// The one on screen, if any: notices take turns.
  Notice* shownNotice() const;

  engine::AdListener* listener_ = nullptr;
  engine::ScenePtr scene_;
  Overlay* current_ = nullptr;
  engine::Scene notices_;
  struct WaitingNotice {
    std::string text;
    std::string topic;
  };
  std::deque<WaitingNotice> waitingNotices_;
  bool quit_ = false;
};

}  // namespace platform
