/*
 * Walks a scene from its root and lists the pictures and labels that can be seen, in drawing
 * order. look goes down the tree with the transform, rotation and clip gathered on the way, and
 * note makes the entry for a single node. The queries read only that finished list, which does not
 * follow the scene, so take a new View after the game has moved on.
 */
#include "harness/view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/label.h"
#include "engine/progress_timer.h"

namespace harness {

using namespace engine;

namespace {

/// Where a node's parent stands.
struct Frame {
  Transform toWindow;
  double rotation;
  Rect clip;
};

void note(const Node& node, const Frame& frame, std::vector<Seen>& nodes) {
  Seen seen{.box = frame.toWindow.bounds({{}, node.size()}),
            .rotation = frame.rotation,
            .opacity = node.opacity()};
  // The clip only decides whether the node counts. seen.box keeps its full size, so the centre of
  // a half hidden picture may itself lie outside the clip.
  const Vec2 shown = seen.box.clippedTo(frame.clip).size;
  if (shown.x <= 0 || shown.y <= 0) return;

  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    seen.image = sprite->pictureName();
    if (const auto* bar = dynamic_cast<const ProgressTimer*>(sprite)) seen.percent = bar->percent();
  } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
    seen.text = label->text();
  } else {
    return;
  }
  nodes.push_back(std::move(seen));
}

// The frame is a copy, so what a node adds to it reaches its descendants but not its siblings.
void look(const Node& node, Frame frame, std::vector<Seen>& nodes) {
  if (!node.isVisible()) return;
  frame.toWindow = frame.toWindow * node.toParent();
  frame.rotation += node.rotation();
  if (node.isViewport())
    frame.clip = frame.clip.clippedTo(frame.toWindow.bounds({{}, node.size()}));

  // Children below zero go before their parent and the rest after it: -1, 0, 2 become -1, parent,
  // 0, 2. find needs this order to return the topmost.
  for (const auto& child : node.children()) {
    if (child->zOrder() < 0) look(*child, frame, nodes);
  }
  note(node, frame, nodes);
  for (const auto& child : node.children()) {
    if (child->zOrder() >= 0) look(*child, frame, nodes);
  }
}

}  // namespace

View View::of(const Node& root) {
  View view;
  look(root, {{}, 0, {{}, designSize}}, view.nodes);
  return view;
}

std::optional<Seen> View::find(std::string_view imageOrText) const {
  const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Seen& seen) {
    return (seen.image.empty() ? seen.text : seen.image) == imageOrText;
  });
  return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

Seen View::get(std::string_view imageOrText) const {
  if (auto seen = find(imageOrText)) return *std::move(seen);
  throw std::runtime_error("\"" + std::string(imageOrText) + "\" is not on the screen");
}

std::vector<Seen> View::pictures(std::string_view prefix) const {
  std::vector<Seen> found;
  for (const Seen& seen : nodes) {
    // Without the check for a name, an empty prefix would let labels through.
    if (!seen.image.empty() && seen.image.starts_with(prefix)) found.push_back(seen);
  }
  return found;
}

std::vector<std::string> View::texts() const {
  std::vector<std::string> texts;
  for (const Seen& seen : nodes) {
    if (seen.image.empty()) texts.push_back(seen.text);
  }
  return texts;
}

}  // namespace harness
