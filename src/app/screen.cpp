/*
 * Sits between the engine and a concrete screen: it gates input, runs button presses and passes
 * scene changes to the director. Touches arrive as window points and reach the handlers in the
 * screen's own space. A press and a touch meet in touchTaken_: once it is set, moves are dropped
 * and the end arrives as a cancel.
 */
#include "app/screen.h"

#include <utility>

#include "engine/director.h"

namespace app {

using namespace engine;

// `time` is spent twice, so the default 0.2 s makes a press last 0.4 s.
ActionPtr pressAction(Vec2 scale, Seconds time) {
  return sequence(scaleTo(time, scale * 0.9), scaleTo(time, scale));
}

void logButtonClick() {
  host().log(LogLevel::debug, "Button clicked ENDED");
}

Screen::Screen(Gate gate, const Layout& layout)
    : gate_(gate), backgroundStretch_(layout.backgroundStretch) {
  setPosition({0, layout.lift});
  setScale({1, layout.squeeze});
}

Sprite* Screen::addBackground(const std::string& pictureName) {
  return addPicture(pictureName, windowCenter, {sx, sy * backgroundStretch_});
}

void Screen::preload(const std::vector<std::string>& pictureNames) {
  for (const std::string& name : pictureNames) preloaded_.push_back(assets().picture(name));
}

// Under withBackKey the back key already comes on with enableInput() after 1 s; under
// dispatcherOnly it waits for the 2 s timer.
void Screen::gateInput() {
  if (gate_ == Gate::untouched) return;
  director().setInputEnabled(false);
  if (gate_ == Gate::closed) return;
  after(2.0, &Screen::enableBackKey);
  after(1.0, &Screen::enableInput);
}

void Screen::enableInput() {
  switchInput(true);
}

void Screen::disableInput() {
  switchInput(false);
}

// The back key belongs to this screen and is switched regardless, but the game-wide switch is
// touched only while this screen's scene may still change it.
void Screen::switchInput(bool on) {
  if (gate_ == Gate::withBackKey) backKeyOn_ = on;
  if (scene() && director().mayChangeScene(*scene())) director().setInputEnabled(on);
}

void Screen::playTapSound() {
  audio().playEffect("tap button.mp3");
}

bool Screen::press(Node& button, const Press& how, std::function<void()> action) {
  if (!takesPresses()) return false;
  if (touching_) touchTaken_ = true;
  if (how.inputOff) disableInput();
  if (how.sound) playTapSound();
  ActionPtr animation = pressAction(how.scale, how.time);
  // Without an action pressing_ stays false, so another press can follow at once.
  if (!action) {
    button.run(std::move(animation));
    return true;
  }
  pressing_ = true;
  button.run(sequence(std::move(animation), call([this, action = std::move(action)] {
                        // Cleared before the action runs, so that the action may itself start a
                        // press.
                        pressing_ = false;
                        if (!closed_ && !isLeaving()) action();
                      })));
  return true;
}

void Screen::closePopup() {
  closed_ = true;
  // Must come before the removal, since switchInput() needs the popup's scene to switch input back
  // on.
  enableInput();
  removeFromParent();
}

void Screen::replaceScene(const SceneFactory& next, Transition how) {
  director().replaceScene(*scene(), next, how);
}

void Screen::replaceAllScenes(const SceneFactory& next, Transition how) {
  director().replaceAllScenes(*scene(), next, how);
}

void Screen::pushScene(const SceneFactory& next, Transition how) {
  director().pushScene(*scene(), next, how);
}

void Screen::popScene() {
  director().popScene(*scene());
}

Claim Screen::touchBegan(Vec2 point) {
  // A button of a screen that takes no press is not a button any more, and neither is the rest.
  if (!takesPresses()) return Claim::none;
  touching_ = true;
  touchTaken_ = false;
  onTouchesBegan(fromWindow(point));
  return Claim::shared;
}

void Screen::touchMoved(Vec2 point) {
  if (!touchTaken_) onTouchesMoved(fromWindow(point));
}

void Screen::touchEnded(Vec2 point) {
  touching_ = false;
  if (std::exchange(touchTaken_, false)) return onTouchesCancelled();
  onTouchesEnded(fromWindow(point));
}

void Screen::touchCancelled() {
  touching_ = touchTaken_ = false;
  onTouchesCancelled();
}

void Screen::keyReleased(KeyCode key) {
  if (key == KeyCode::back && backKeyOn_) onKeyReleased();
}

}  // namespace app
