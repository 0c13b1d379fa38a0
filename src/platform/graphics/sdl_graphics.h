// The engine's Graphics on SDL's renderer. Whoever owns the window owns this too, and destroys it
// after every texture it has made and before the window.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics.h"

struct SDL_Window;

namespace platform {

class SdlGraphics : public engine::Graphics {
public:
  /// Needs no video: until it is prepared for a window or attached to one, pictures are only
  /// checked to be there.
  explicit SdlGraphics(std::filesystem::path assetFolder);
  ~SdlGraphics() override;

  /// Lets pictures be decoded for this window already while its renderer is being made.
  void prepareFor(SDL_Window* window);
  /// Makes the renderer, once: accelerated and with vsync if it can, else in software.
  void attach(SDL_Window* window);
  bool isAttached() const;
  /// Stretches the design space over the game's frame in the window, as large as it is now, and
  /// draws the border beside it.
  void drawFrame(const std::function<void(engine::Canvas&)>& draw);
  void present();
  /// Waits for the pictures that are still being decoded, drawn yet or not.
  void finishLoading();
  /// Saves the frame just drawn; call it before present(). Throws std::runtime_error.
  void savePng(const std::filesystem::path& file);
  /// For when the render device was reset and its textures are lost.
  void forgetTextures();

  std::unique_ptr<engine::Texture> loadPicture(const std::string& name) override;
  engine::Vec2 measureText(const std::string& text, const engine::TextStyle& style) override;
  std::unique_ptr<engine::Texture> makeText(const std::string& text,
                                            const engine::TextStyle& style) override;
  bool hasGlyph(const std::string& font, char32_t letter) override;

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
