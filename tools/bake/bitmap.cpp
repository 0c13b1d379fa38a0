/*
 * Renders an SVG through librsvg and cairo and keeps the result as straight-alpha pixels that can
 * be tested, bled and saved. The constructor does the whole rendering: premultiplied words come
 * back from the helpers and are converted one by one. Bleeding changes only the colours of clear
 * pixels, so it has to come before saving to have an effect, and it does not alter whether the
 * bitmap is empty. A drawing that fails to parse or render ends in a std::runtime_error.
 */
#include "bake/bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

#include "bake/png_writer.h"

namespace bake {
namespace {

// A unique_ptr does not call its release function on null, so a failed result can be wrapped first
// and tested afterwards.
template <class T, class Release>
auto owned(T* pointer, Release release) {
  return std::unique_ptr<T, Release>(pointer, release);
}

[[noreturn]] void fail(GError* error) {
  // The exception copies the message before the guard frees the error during unwinding.
  const auto guard = owned(error, g_error_free);
  throw std::runtime_error(error ? error->message : "the drawing does not render");
}

void draw(RsvgHandle* drawing, cairo_t* pen, double width, double height) {
  GError* error = nullptr;
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(drawing, pen, &viewport, &error)) fail(error);
}

/// The renderer mismeasures text under an uneven scale, which puts centred lettering off centre.
/// So a picture that changes shape is drawn in its own proportions, and its pixels are squeezed.
void drawToFill(RsvgHandle* drawing, cairo_t* pen, double width, double height) {
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, nullptr, &box);
  // The larger ratio makes the even picture cover the target on both axes, so it is squeezed and
  // not enlarged. A box of 100 by 50 for a target of 200 by 200 gives max(2, 4) = 4, an even
  // picture of 400 by 200.
  const double scale = std::max(width / box.width, height / box.height);
  const int evenWidth = static_cast<int>(std::lround(box.width * scale));
  const int evenHeight = static_cast<int>(std::lround(box.height * scale));
  constexpr int roundingSlack = 2;
  // Rounding alone can make the sizes differ: 100 by 50 for 200 by 99 gives 200 by 100, one pixel
  // over, and is drawn directly without resampling.
  if (evenWidth - width <= roundingSlack && evenHeight - height <= roundingSlack)
    return draw(drawing, pen, width, height);

  const auto even = owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, evenWidth, evenHeight),
                          cairo_surface_destroy);
  draw(drawing, owned(cairo_create(even.get()), cairo_destroy).get(), evenWidth, evenHeight);
  // The scale must be set before the source, because cairo fixes a source to the coordinates in
  // force when it is set.
  cairo_scale(pen, width / evenWidth, height / evenHeight);
  cairo_set_source_surface(pen, even.get(), 0, 0);
  // Samples just past the border repeat the edge pixels; otherwise they would count as clear and
  // fade the edges.
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
  cairo_paint(pen);
}

/// Premultiplied ARGB words, row by row.
std::vector<uint32_t> render(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const auto drawing = owned(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!drawing) fail(error);

  // Cairo draws straight into these words, so they must outlive the surface's use. They start at
  // zero, which is clear.
  std::vector<uint32_t> words(static_cast<size_t>(width) * height);
  const auto surface =
      owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy);
  const auto pen = owned(cairo_create(surface.get()), cairo_destroy);
  drawToFill(drawing.get(), pen.get(), width, height);
  // Cairo may hold drawing back until a flush, so the words are read only after it.
  cairo_surface_flush(surface.get());
  return words;
}

}  // namespace

Bitmap::Bitmap(const std::string& svg, int width, int height) : width_(width), height_(height) {
  const auto words = render(svg, width, height);
  pixels_.reserve(words.size());
  for (const uint32_t word : words) {
    const uint8_t alpha = word >> 24;
    // Undoes the premultiplication, with half of alpha added to round to nearest: a channel of 64
    // at alpha 128 gives (64 * 255 + 64) / 128 = 128. Clear pixels become black instead of
    // dividing by zero.
    const auto straight = [&](int shift) -> uint8_t {
      return alpha ? std::min(255U, ((word >> shift & 255) * 255 + alpha / 2) / alpha) : 0;
    };
    pixels_.push_back({straight(16), straight(8), straight(0), alpha});
  }
}

bool Bitmap::isEmpty() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 0; });
}

// A breadth-first flood from all visible pixels at once, so the first colour to reach a clear
// pixel is the nearest, counted in horizontal and vertical steps. With no visible pixel the queue
// is empty and nothing changes.
void Bitmap::bleed() {
  const int count = width_ * height_;
  std::vector<bool> coloured(count);
  std::vector<int> queue;
  for (int at = 0; at < count; ++at) {
    coloured[at] = pixels_[at].alpha > 0;
    if (coloured[at]) queue.push_back(at);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const int x = from % width_;
    // The side neighbours need a check of their own: at width 4, index 4 starts a row, and index 3
    // is the end of the row above. The range check below catches the rows above and below.
    for (const int to :
         {x > 0 ? from - 1 : -1, x + 1 < width_ ? from + 1 : -1, from - width_, from + width_}) {
      if (to < 0 || to >= count || coloured[to]) continue;
      // Marked when queued, so that no pixel enters the queue twice.
      coloured[to] = true;
      pixels_[to] = pixels_[from];
      pixels_[to].alpha = 0;
      queue.push_back(to);
    }
  }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  // The writer gets no channel count, only three bytes for each pixel or four, so the choice must
  // hold for the whole picture.
  const bool opaque = std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; });
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * sizeof(Pixel));
  for (const Pixel pixel : pixels_) {
    bytes.insert(bytes.end(), {pixel.red, pixel.green, pixel.blue});
    if (!opaque) bytes.push_back(pixel.alpha);
  }
  writePng(file, width_, height_, bytes);
}

}  // namespace bake
