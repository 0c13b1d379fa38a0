// What every screen and popup has in common: its layout, the gating of input, the press of a button
// and the ways to leave. A screen builds itself in its constructor, and is owned by its scene.
#pragma once

#include "app/layout.h"
#include "app/routes.h"
#include "engine/actions.h"
#include "engine/context.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/transition.h"

namespace app {

/// How a button answers a tap.
struct Press {
  engine::Vec2 scale = plain;  ///< It shrinks to 0.9 of this, and grows back to it.
  engine::Seconds time = 0.2;  ///< Each way.
  bool sound = true;
  bool inputOff = true;
};

/// The animation of a press alone.
engine::ActionPtr pressAction(engine::Vec2 scale, engine::Seconds time);

class Screen : public engine::Node {
public:
  /// Once it is built a screen switches input off for 1 s, or until its transition ends.
  enum class Gate {
    withBackKey,     ///< enableInput and disableInput switch the back key too.
    dispatcherOnly,  ///< The back key comes on after 2 s, whatever they do.
    closed,          ///< Input stays off.
    untouched,       ///< Input is left as it was, and the back key stays off.
  };

  /// Builds a screen, in a scene of its own.
  template <class T, class... Args>
  static engine::ScenePtr sceneOf(Args&&... args) {
    auto scene = std::make_unique<engine::Scene>();
    static_cast<Screen*>(scene->add<T>(std::forward<Args>(args)...))->gateInput();
    return scene;
  }

  // There is one input switch for the whole game; a screen that is on its way out has no say in it.
  void enableInput();
  void disableInput();
  void enableBackKey() { backKeyOn_ = true; }
  void disableBackKey() { backKeyOn_ = false; }
  static void playTapSound();

  /// Plays the press on the button, and then calls `action`, unless the screen has asked to leave
  /// or has closed by then. While a press with an action is under way, and once the screen is
  /// leaving or closed, the screen takes no press: this returns false, and nothing is played. So
  /// one press acts once, and the second of two quick presses, on any of the screen's buttons, does
  /// nothing, whatever switched input on between them. Work that goes with a press is done only
  /// when this is true. A press taken during a touch of the screen's own takes the rest of it: the
  /// screen's handlers see no more of its moves, and its end as a cancel.
  bool press(Node& button, const Press& how, std::function<void()> action = nullptr);
  bool takesPresses() const { return !pressing_ && !closed_ && !isLeaving(); }

  /// Reads pictures that the screen will need later, so that play never waits for the disk.
  void preload(const std::vector<std::string>& pictureNames);

  // A screen leaves once: after the first request, further ones build nothing and do nothing.
  void replaceScene(const engine::SceneFactory& next, engine::Transition how = engine::fade());
  void replaceAllScenes(const engine::SceneFactory& next, engine::Transition how = engine::fade());
  void pushScene(const engine::SceneFactory& next, engine::Transition how);
  void popScene();
  bool isLeaving() const { return scene() && scene()->isLeaving(); }

protected:
  explicit Screen(Gate gate, const Layout& layout = {});

  /// Fills the window, in either layout.
  engine::Sprite* addBackground(const std::string& pictureName);

  /// Builds a screen on top of this one, in this one's space. It leaves by closePopup().
  template <class T, class... Args>
  T* addPopup(int z, Args&&... args) {
    T* popup = add<T>(std::forward<Args>(args)...);
    popup->setZOrder(z);
    static_cast<Screen*>(popup)->gateInput();
    return popup;
  }

  /// Whether a press has taken the touch under way, so that the handler goes no further with it.
  bool touchTaken() const { return touchTaken_; }
  /// A popup on its way out takes no further press.
  void stopPresses() { closed_ = true; }
  /// Removes a popup, and gives the screen beneath it its input back.
  void closePopup();

  // A screen follows every touch that no button above it keeps. Points are in its own space.
  virtual void onTouchesBegan(engine::Vec2 /*touchPoint*/) {}
  virtual void onTouchesMoved(engine::Vec2 /*touchPoint*/) {}
  virtual void onTouchesEnded(engine::Vec2 /*touchPoint*/) {}
  /// In place of the end, for a touch that a press took, or that was broken off, as when it ends
  /// while input is off, another touch begins or the scene changes.
  virtual void onTouchesCancelled() {}
  /// The back key was released while it was on.
  virtual void onKeyReleased() {}

private:
  void gateInput();
  void switchInput(bool on);

  engine::Claim touchBegan(engine::Vec2 point) final;
  void touchMoved(engine::Vec2 point) final;
  void touchEnded(engine::Vec2 point) final;
  void touchCancelled() final;
  void keyReleased(engine::KeyCode key) final;

  Gate gate_;
  double backgroundStretch_;
  bool backKeyOn_ = false;
  bool pressing_ = false;
  bool closed_ = false;
  bool touching_ = false;
  bool touchTaken_ = false;  ///< By a press, since the touch began.
  std::vector<engine::PicturePtr> preloaded_;
};

/// For the handler of an image button.
void logButtonClick();

}  // namespace app
