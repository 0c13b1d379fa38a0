// One line of text that the player edits. A tap opens it; Enter, or a touch elsewhere, closes it.
// While it is empty it shows its placeholder, dimmed. It takes only the characters that its fonts
// can draw, and a text of nothing but spaces is emptied when it closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/label.h"

namespace engine {

class TextField : public Node {
public:
  enum class Event { opened, closed, inserted, deleted };

  /// `size` is the area that takes taps, and that the text shrinks to fit. `maxLength` counts
  /// characters, not bytes.
  TextField(std::string placeholder, const TextStyle& style, Vec2 size, int maxLength);

  const std::string& text() const { return text_; }
  /// Other fonts that will show the text. A character that one of them cannot draw is refused as
  /// it is typed, as one is that the field's own font cannot.
  void setOtherFonts(std::vector<std::string> fonts) { otherFonts_ = std::move(fonts); }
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
  bool canShow(std::string_view letter) const;
  void changed(Event event);
  void blink() { caretShown_ = !caretShown_; }

  std::string text_;
  std::string placeholder_;
  TextStyle style_;
  std::vector<std::string> otherFonts_;
  int maxLength_;
  Label* label_;
  bool enabled_ = true;
  bool open_ = false;
  bool caretShown_ = false;
};

}  // namespace engine
