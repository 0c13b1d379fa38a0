/*
 * Makes the renderer and runs each frame: it measures the window, tells the drawables that a frame
 * begins, lets the caller draw on the canvas and has the canvas paint the result. Pictures and
 * texts are made with one shared device, whose list of drawables passes on changes of density and
 * the loss of textures. attach() must come before drawFrame(), present() and savePng(), which need
 * the renderer; prepareFor() can set the density earlier.
 */
#include "platform/graphics/sdl_graphics.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/graphics/picture.h"
#include "platform/graphics/sdl_canvas.h"
#include "platform/graphics/text.h"

#ifdef __SANITIZE_ADDRESS__
// GCC 12's runtime guesses the extent of the thread-local data of a library loaded late, as Mesa
// is. Now and then it guesses wrong, and the leak check crashes. Leaks are still found without.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

namespace platform {
namespace {

/// While the window's edge is being dragged, pictures are stretched rather than read again.
constexpr int framesToSettle = 15;

// A side of 0 becomes 1, as the canvas divides by the size.
SDL_Point outputSize(const drawing::Device& device) {
  SDL_Point size{};
  if (SDL_GetRendererOutputSize(device.renderer.get(), &size.x, &size.y) != 0)
    drawing::fail("no window to draw in");
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

/// Of the game's frame in a window of that many pixels.
engine::Vec2 densityOf(SDL_Point size) {
  const Frame frame = gameFrame({size.x, size.y});
  return {frame.width / engine::designSize.x, frame.height / engine::designSize.y};
}

// An unchanged density stops here, so that pictures are not read again for nothing.
void setDensity(drawing::Device& device, engine::Vec2 density) {
  if (density == device.density) return;
  device.density = density;
  for (drawing::Drawable* drawable : device.drawables) drawable->densityChanged();
}

}  // namespace

// The order of the members matters: the fonts are built from the folder and the canvas from the
// device. They are destroyed from the last to the first, so the canvas lets go of its layers while
// the renderer still exists.
struct SdlGraphics::State {
  explicit State(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {}

  std::filesystem::path folder;
  drawing::Fonts fonts{folder};
  drawing::Decoder decoder;
  drawing::Device device;
  drawing::SdlCanvas canvas{device};
  engine::Vec2 lastDensity;
  int framesToWait = 0;
};

SdlGraphics::SdlGraphics(std::filesystem::path assetFolder)
    : state_(std::make_unique<State>(std::move(assetFolder))) {}

// State is complete here, which unique_ptr needs to delete it.
SdlGraphics::~SdlGraphics() = default;

// There is no renderer to ask yet, so the window itself gives the size. If attach() arrives at the
// same density, it leaves the loading begun here alone.
void SdlGraphics::prepareFor(SDL_Window* window) {
  SDL_Point size{};
  SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
  setDensity(state_->device, densityOf(size));
}

void SdlGraphics::attach(SDL_Window* window) {
  drawing::Device& device = state_->device;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would otherwise switch it off.
  device.renderer.reset(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!device.renderer)
    device.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  SDL_RendererInfo info{};
  if (!device.renderer || SDL_GetRendererInfo(device.renderer.get(), &info) != 0)
    drawing::fail("cannot draw in the window");
  // The canvas goes by this to choose its triangles and how it blends masks.
  device.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  setDensity(device, densityOf(outputSize(device)));
}

bool SdlGraphics::isAttached() const {
  return state_->device.renderer != nullptr;
}

void SdlGraphics::drawFrame(const std::function<void(engine::Canvas&)>& draw) {
  State& state = *state_;
  const SDL_Point size = outputSize(state.device);
  const engine::Vec2 density = densityOf(size);
  // Each change starts the count anew. The frame that sees the change already takes it from 15 to
  // 14, so the new density is passed on 14 frames later, if the size has held still.
  if (density != state.lastDensity) state.framesToWait = framesToSettle;
  state.lastDensity = density;
  if (state.framesToWait > 0 && --state.framesToWait == 0) setDensity(state.device, density);

  for (drawing::Drawable* drawable : state.device.drawables) drawable->frameBegins();
  state.canvas.beginFrame(size);
  draw(state.canvas);
  state.canvas.endFrame();
}

void SdlGraphics::present() {
  SDL_RenderPresent(state_->device.renderer.get());
}

void SdlGraphics::finishLoading() {
  for (drawing::Drawable* drawable : state_->device.drawables) drawable->finishLoading();
}

void SdlGraphics::savePng(const std::filesystem::path& file) {
  const SDL_Point size = outputSize(state_->device);
  const drawing::Owned<SDL_Surface> frame(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!frame ||
      SDL_RenderReadPixels(state_->device.renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24,
                           frame->pixels, frame->pitch) != 0 ||
      IMG_SavePNG(frame.get(), file.c_str()) != 0)
    drawing::fail("cannot save \"" + file.string() + "\"");
}

// Both hold textures of the renderer: the canvas its mask layers, the drawables their own.
void SdlGraphics::forgetTextures() {
  state_->canvas.forgetTextures();
  for (drawing::Drawable* drawable : state_->device.drawables) drawable->forgetTextures();
}

std::unique_ptr<engine::Texture> SdlGraphics::loadPicture(const std::string& name) {
  return std::make_unique<drawing::Picture>(state_->device, state_->decoder, state_->folder / name);
}

engine::Vec2 SdlGraphics::measureText(const std::string& text, const engine::TextStyle& style) {
  return state_->fonts.measure(text, style);
}

std::unique_ptr<engine::Texture> SdlGraphics::makeText(const std::string& text,
                                                       const engine::TextStyle& style) {
  return std::make_unique<drawing::Text>(state_->device, state_->fonts, text, style);
}

bool SdlGraphics::hasGlyph(const std::string& font, char32_t letter) {
  return state_->fonts.hasGlyph(font, letter);
}

}  // namespace platform
