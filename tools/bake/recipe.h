// Reads the recipes (see docs/art.md), and unrolls their loops and templates into one plain order
// for each picture.
#pragma once

#include <optional>

#include "bake/source.h"

namespace bake {

/// A change to the element of the drawing that has the id.
struct Override {
  Place place;
  std::string id;
  /// "text" stands for the element's content.
  std::string attribute;
  /// Empty removes the attribute.
  std::string value;
};

struct Size {
  double width = 0;
  double height = 0;
};

struct Order {
  /// The recipe's section.
  Place place;
  std::string output;
  std::filesystem::path drawing;
  /// The picture within a sheet; empty for the whole file.
  std::string id;
  std::vector<Override> overrides;
  /// Scales the drawing; without it the size is the viewBox's.
  std::optional<Size> size;
  /// Undoes the stretch that the screen will give the picture.
  double heightFactor = 1;
  /// The share of the usual pixels, each way.
  double detail = 1;
  bool invisible = false;
};

std::vector<Order> readRecipes(const std::filesystem::path& assets);

}  // namespace bake
