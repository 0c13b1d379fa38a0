// What a player can see of a scene: its pictures and labels, as boxes in the window's design space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace harness {

struct Seen {
  std::string image;  ///< Empty for a label.
  std::string text;
  engine::Rect box;
  double rotation;  ///< With its parents' added.
  int opacity;
  std::optional<double> percent;  ///< Of a progress bar or ring.

  engine::Vec2 center() const { return box.center(); }
};

struct View {
  /// Those that are shown, lie in the window and are not clipped away, in drawing order.
  std::vector<Seen> nodes;

  static View of(const engine::Node& root);

  /// The topmost picture of this name, or label with this text.
  std::optional<Seen> find(std::string_view imageOrText) const;
  /// As find, but throws if there is none.
  Seen get(std::string_view imageOrText) const;
  bool shows(std::string_view imageOrText) const { return find(imageOrText).has_value(); }
  /// The pictures whose names start with `prefix`, in drawing order.
  std::vector<Seen> pictures(std::string_view prefix) const;
  std::vector<std::string> texts() const;
};

}  // namespace harness
