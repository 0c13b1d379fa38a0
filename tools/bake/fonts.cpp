/*
 * Asks fontconfig which font families the system has, and cairo how far a text advances in the
 * lettering font. The family list is read on the first question and kept for the rest of the run,
 * so a font installed later goes unnoticed.
 */
#include "bake/fonts.h"

#include <memory>
#include <set>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace bake {
namespace {

std::set<std::string> installedFamilies() {
  std::set<std::string> families;
  const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
  for (int font = 0; fonts && font < fonts->nfont; ++font) {
    FcChar8* name = nullptr;
    // One font can carry several family names, so the index runs until there is no match. The
    // names belong to the pattern and are copied.
    for (int n = 0; FcPatternGetString(fonts->fonts[font], FC_FAMILY, n, &name) == FcResultMatch;
         ++n)
      families.emplace(reinterpret_cast<const char*>(name));
  }
  return families;
}

}  // namespace

bool isFontInstalled(const std::string& family) {
  static const auto families = installedFamilies();
  return families.contains(family);
}

double letteringWidth(const std::string& text) {
  // Large, so that rounding to whole pixels does not count.
  constexpr double size = 500;
  // Cairo measures only through a context, which needs a surface. Nothing is painted, so one pixel
  // is enough.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                               cairo_destroy);
  cairo_select_font_face(pen.get(), "League Spartan ExtraBold", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen.get(), size);
  cairo_text_extents_t extents{};
  cairo_text_extents(pen.get(), text.c_str(), &extents);
  // The advance, unlike the inked width, counts blanks at the ends. An advance of 1250 at size 500
  // gives 2.5.
  return extents.x_advance / size;
}

}  // namespace bake
