// A window onto taller content, moved by dragging or by the wheel. A list glides on after a flick,
// bounces at both ends, and a drag cancels the button under it; a map follows the finger alone,
// stops dead at its ends and lets the screen see every touch. It scrolls only as far as its
// lowest picture: content that fits in the view stays where it is.
#pragma once

#include <limits>

#include "engine/node.h"

namespace engine {

class ScrollView : public Node {
public:
  enum class Feel { list, map };

  /// `view` is the visible box, in the parent's space. It opens at the top.
  explicit ScrollView(const Rect& view, Feel feel = Feel::list);

  /// The parent of whatever scrolls. Its origin is the content's lower-left corner, and its top
  /// stands at the top of the view until it is scrolled.
  Node& content() const { return *content_; }
  /// Also goes back to the top.
  void setContentHeight(double height);
  /// As far down as the content goes.
  void scrollToBottom();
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
  /// Finds the lowest picture of the content, which the view may scroll down to. Done when a
  /// touch or the wheel begins to move it, so that a press shrinking a button moves nothing.
  void measure();
  /// From the top of the content to its lowest picture.
  double extent() const;
  double range() const;
  /// How far the content is pulled past an end: negative at the top.
  double overshoot() const;

  Feel feel_;
  Node* content_;
  ScrollBar* bar_;
  double contentHeight_;
  double lowest_ = std::numeric_limits<double>::quiet_NaN();  ///< Not measured yet.
  double offset_ = 0;                                         ///< How far down from the top.
  double speed_ = 0;                                          ///< In units a step.
  Grip grip_ = Grip::none;
  double fingerY_ = 0;
  double draggedThisStep_ = 0;
};

}  // namespace engine
