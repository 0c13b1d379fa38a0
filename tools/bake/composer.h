// Turns an order into one self-contained SVG: the drawing with its overrides, and whatever it uses
// from other files. Nothing else goes in, so the text changes only when the picture may have.
#pragma once

#include "bake/drawing.h"
#include "bake/recipe.h"

namespace bake {

/// The files that drawings refer to, each parsed once.
using Library = std::map<std::filesystem::path, Drawing>;

struct Composition {
  std::string svg;
  /// In design units, as the game sees it.
  Size size;
};

Composition compose(const Order& order, Library& library);

}  // namespace bake
