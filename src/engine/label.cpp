/*
 * Keeps a text's size and texture in step: the constructor and both setters end in layOut, which
 * measures and remakes them.
 */
#include "engine/label.h"

#include "engine/director.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
  layOut();
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setMaxWidth(double width) {
  maxWidth_ = width;
  layOut();
}

void Label::layOut() {
  Graphics& graphics = director().services().graphics;
  const Vec2 measured = graphics.measureText(text_, style_);
  // Shrinks both axes alike: 200 by 40 under a limit of 100 becomes 100 by 20.
  setSize(measured.x > maxWidth_ ? measured * (maxWidth_ / measured.x) : measured);
  texture_ = graphics.makeText(text_, style_);
}

void Label::draw(Canvas& canvas, const Transform& toWindow) {
  if (text_.empty()) return;
  canvas.drawTexture(*texture_, toWindow * Transform::scaling(size()), white.withAlpha(opacity()));
}

}  // namespace engine
