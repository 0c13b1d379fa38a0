// A line of text as a texture. At rest it is rendered for exactly the pixels it covers; while its
// size is animated, one rendering is stretched. The engine owns it.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics/drawable.h"
#include "platform/graphics/fonts.h"

namespace platform::drawing {

class Text : public Drawable {
public:
  Text(Device& device, Fonts& fonts, std::string text, engine::TextStyle style);

  const Patch& patchFor(engine::Transform& toPixels) override;
  const Patch& finestPatch() override;
  void forgetTextures() override;

private:
  /// Tells whether a value that is watched from draw to draw has stopped changing.
  class Stillness {
  public:
    bool watch(engine::Vec2 value);

  private:
    std::optional<engine::Vec2> last_;
    int drawsToWait_ = 0;
  };

  /// Measured when it is first drawn, which keeps the cost out of the step that made the text.
  engine::Vec2 size();
  void render(engine::Vec2 density);

  Fonts& fonts_;
  std::string text_;
  engine::TextStyle style_;
  std::optional<engine::Vec2> size_;
  Patch patch_;
  engine::Vec2 density_;  ///< That the patch was rendered for; zero before that.
  Stillness scale_;
  Stillness place_;
};

}  // namespace platform::drawing
