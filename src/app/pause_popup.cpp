/*
 * Builds the dimmer and the framed panel, and gives subclasses a way to put buttons on that panel,
 * so that these move along with it.
 */
#include "app/pause_popup.h"

namespace app {

using namespace engine;

namespace {

constexpr auto dimmerPicture = "SH_XQ_BG.png";
constexpr auto framePicture = "SH_XQ_Popup.png";
constexpr auto closePicture = "SH_XQ_Closee.png";

}  // namespace

// Uses the same constants as the constructor and addCloseButton(), so the preloaded list matches
// what the popup shows.
std::vector<std::string> PausePopup::framePictures() {
  return {dimmerPicture, framePicture, closePicture};
}

PausePopup::PausePopup() : Screen(Gate::dispatcherOnly), pausePanel_(add<SlidingPanel>()) {
  auto* dimmer = add<Button>(dimmerPicture, windowCenter);
  dimmer->setOpacity(180);
  pausePanel_->addPicture(framePicture, {382, 276});
}

// The handler's Button is dropped: an action that needs it, as for press(), must keep the returned
// pointer.
Button* PausePopup::addButton(const std::string& pictureName, Vec2 position,
                              std::function<void()> action) {
  return pausePanel_->add<Button>(pictureName, position,
                                  [action = std::move(action)](Button&) { action(); });
}

Button* PausePopup::addCloseButton(std::function<void()> action) {
  return addButton(closePicture, {713, 365}, std::move(action));
}

}  // namespace app
