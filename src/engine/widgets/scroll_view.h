// A window onto taller content, moved by dragging or by the wheel, with inertia and a bounce at
// both ends. It opens at the top, and a drag cancels the button under it.
#pragma once

#include "engine/node.h"

namespace engine {

class ScrollView : public Node {
public:
  /// `view` is the visible box, in the parent's space.
  explicit ScrollView(const Rect& view);

  /// The parent of whatever scrolls. Its origin is the content's lower-left corner.
  Node& content() const { return *content_; }
  /// Also goes back to the top.
  void setContentHeight(double height);
  void setScrollBarOpacity(int opacity);

  bool isViewport() const override { return true; }
  Claim touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void touchCancelled() override;
  void wheelTurned(double notchesUp) override;

private:
  class ScrollBar;
  enum class Grip { none, pressed, dragging };

  void glide();
  void scrollTo(double offset);
  double range() const;
  /// How far the content is pulled past an end: negative at the top.
  double overshoot() const;

  Node* content_;
  ScrollBar* bar_;
  double contentHeight_;
  double offset_ = 0;  ///< How far down from the top.
  double speed_ = 0;   ///< In units a step.
  Grip grip_ = Grip::none;
  double fingerY_ = 0;
  double draggedThisStep_ = 0;
};

}  // namespace engine
