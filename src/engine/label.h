// A node that shows one line of text, and has its size.
#pragma once

#include <limits>

#include "engine/node.h"

namespace engine {

class Label : public Node {
public:
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  /// Shrinks the text whenever it would be wider, as a player's name may be.
  void setMaxWidth(double width);

  void draw(Canvas& canvas, const Transform& toWindow) override;

protected:
  const TextStyle& style() const { return style_; }

private:
  void layOut();

  std::string text_;
  TextStyle style_;
  double maxWidth_ = std::numeric_limits<double>::infinity();
  std::unique_ptr<Texture> texture_;
};

}  // namespace engine
