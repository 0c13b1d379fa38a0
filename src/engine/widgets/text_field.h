// One line of text that the player edits. A tap opens it; Enter, or a touch elsewhere, closes it.
// While it is empty it shows its placeholder, dimmed.
#pragma once

#include <functional>

#include "engine/label.h"

namespace engine {

class TextField : public Node {
public:
  enum class Event { opened, closed, inserted, deleted };

  /// `size` is the area that takes taps, and that the text shrinks to fit. `maxLength` counts
  /// characters, not bytes.
  TextField(std::string placeholder, const TextStyle& style, Vec2 size, int maxLength);

  const std::string& text() const { return text_; }
  void close();
  /// A disabled field takes no touches.
  void setEnabled(bool enabled) { enabled_ = enabled; }

  std::function<void(TextField&, Event)> onEvent;

  void draw(Canvas& canvas, const Transform& toWindow) override;
  Claim touchBegan(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  void keyReleased(KeyCode key) override;
  bool takesText() const override { return open_; }
  void textTyped(std::string_view utf8) override;

private:
  void changed(Event event);
  void blink() { caretShown_ = !caretShown_; }

  std::string text_;
  std::string placeholder_;
  TextStyle style_;
  int maxLength_;
  Label* label_;
  bool enabled_ = true;
  bool open_ = false;
  bool caretShown_ = false;
};

}  // namespace engine
