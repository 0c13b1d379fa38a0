/*
 * Turns taps and keys into edits of one line of text and draws the caret beside it. Typed letters
 * are filtered one at a time, and backspace takes the last one away. Opening, closing, inserting
 * and deleting all finish in changed(), which brings the label and the caret up to date before it
 * calls onEvent, so the listener sees the finished state.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr int placeholderOpacity = 150;
constexpr double caretWidth = 3;
constexpr Seconds blinkTime = 0.5;

}  // namespace

TextField::TextField(std::string placeholder, const TextStyle& style, Vec2 size, int maxLength)
    : placeholder_(std::move(placeholder)),
      style_(style),
      maxLength_(maxLength),
      label_(addLabel(placeholder_, style, size * 0.5)) {
  setSize(size);
  // Keeps four caret widths, 12 units, free for the caret, which stands outside the label's box: 6
  // units before a placeholder, 1 unit after typed text.
  label_->setMaxWidth(size.x - 4 * caretWidth);
  label_->setOpacity(placeholderOpacity);
}

void TextField::close() {
  if (!open_) return;
  open_ = false;
  if (isBlank(text_)) text_.clear();
  changed(Event::closed);
}

void TextField::draw(Canvas& canvas, const Transform& toWindow) {
  if (!caretShown_) return;
  const Rect shown = label_->box();
  const double x = text_.empty() ? shown.left() - 2 * caretWidth : shown.right() + 1;
  const Rect caret{{x, center().y - style_.size / 2}, {caretWidth, style_.size}};
  canvas.fillRect(toWindow.bounds(caret), style_.color);
}

Claim TextField::touchBegan(Vec2 point) {
  if (enabled_ && containsWindowPoint(point)) return Claim::exclusive;
  close();
  return Claim::none;
}

void TextField::touchEnded(Vec2 point) {
  if (open_ || !containsWindowPoint(point)) return;
  open_ = true;
  changed(Event::opened);
}

void TextField::keyReleased(KeyCode key) {
  if (key == KeyCode::enter) close();
  if (key == KeyCode::backspace && open_ && !text_.empty()) {
    text_ = printablePrefix(text_, characterCount(text_) - 1);
    changed(Event::deleted);
  }
}

void TextField::textTyped(std::string_view utf8) {
  const std::string printable = printablePrefix(utf8, characterCount(utf8));
  std::string accepted;
  // With a maxLength_ of 10 and 8 characters in the field, only the first two drawable letters of
  // a longer input get in; refused letters use up no room.
  int room = maxLength_ - characterCount(text_);
  for (std::string_view rest = printable; !rest.empty() && room > 0;) {
    const std::string letter = printablePrefix(rest, 1);
    // Taken off before the test below, or a refused letter would come round forever.
    rest.remove_prefix(letter.size());
    if (!canShow(letter)) continue;
    accepted += letter;
    --room;
  }
  if (accepted.empty()) return;
  text_ += accepted;
  changed(Event::inserted);
}

bool TextField::canShow(std::string_view letter) const {
  Graphics& graphics = director().services().graphics;
  const char32_t code = codePoints(letter).front();
  return graphics.hasGlyph(style_.font, code) &&
         std::ranges::all_of(otherFonts_,
                             [&](const auto& font) { return graphics.hasGlyph(font, code); });
}

void TextField::changed(Event event) {
  label_->setText(text_.empty() ? placeholder_ : text_);
  label_->setOpacity(text_.empty() ? placeholderOpacity : 255);

  // The caret stays lit while the player types.
  caretShown_ = open_;
  // The old blink goes first, so each change gives the caret a fresh half second, and a closed
  // field keeps no timer that could light it again.
  cancel(&TextField::blink);
  if (open_) every(blinkTime, &TextField::blink);

  if (onEvent) onEvent(*this, event);
}

}  // namespace engine
