// The engine's Canvas: turns design units into a list of triangles in pixels, which is painted when
// the frame ends. The design space fills the game's frame in the window (gameFrame()), and a border
// fills what is left. SdlGraphics owns it and starts it afresh for each frame.
#pragma once

#include <vector>

#include "engine/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/window_size.h"

namespace platform::drawing {

class SdlCanvas : public engine::Canvas {
public:
  explicit SdlCanvas(const Device& device) : device_(device) {}

  void beginFrame(SDL_Point size);
  void endFrame();
  void forgetTextures();

  void drawTexture(engine::Texture& texture, const engine::Transform& placement,
                   engine::Color tint) override;
  void drawTriangles(engine::Texture* picture, std::span<const engine::Vertex> vertices,
                     engine::Blend blend) override;
  void setClip(const std::optional<engine::Rect>& box) override;
  void drawMasked(std::span<const engine::Vec2> triangles,
                  const std::function<void()>& draw) override;

  /// Of the game's frame, in the window's pixels.
  const SDL_Rect& frame() const { return frame_; }

private:
  void addBorder();
  /// Adds a corner, given in pixels, to the triangles that the next submit() draws.
  void add(engine::Vec2 position, engine::Vec2 uv, engine::Color color);
  /// Adds the part of a convex polygon whose uv lies in the box that a texture covers.
  void addCut(std::vector<engine::Vertex>& polygon, const engine::Rect& box);
  void submit(DrawList::Style style);

  const Device& device_;
  SDL_Point size_{};
  SDL_Rect frame_{};
  engine::Transform toPixels_;
  std::optional<engine::Rect> clip_;
  std::optional<SDL_Rect> clipPixels_;
  std::vector<SDL_Vertex> corners_;
  DrawList list_;
  Painter painter_{device_};
  std::vector<std::shared_ptr<SDL_Texture>>
      maskLayers_;  ///< Kept while frame after frame is masked.
  std::size_t masksDrawn_ = 0;
};

}  // namespace platform::drawing
