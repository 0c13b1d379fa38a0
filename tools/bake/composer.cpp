/*
 * Turns an order into SVG text and a size: it parses the drawing, applies the overrides, picks the
 * picture, measures it and has the linker copy it into a fresh document. The overrides come before
 * the lookup and the measuring, so they can change the ids and the viewBox that those steps see.
 */
#include "bake/composer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/linker.h"

namespace bake {
namespace {

void applyOverride(const Override& change, Drawing& drawing) {
  auto element = drawing.find(change.id, change.place);
  if (change.attribute == "text") {
    // Removes nested elements such as <tspan>s too, not just the old text.
    element.remove_children();
    element.text() = change.value.c_str();
  } else {
    setAttribute(element, change.attribute, change.value);
  }
}

Size viewBoxSize(pugi::xml_node picture, const Place& place) {
  std::string box = picture.attribute("viewBox").value();
  std::ranges::replace(box, ',', ' ');
  // Takes the first two numbers, which are not needed: "0,0,64,32" gives 64 by 32.
  double origin = 0;
  Size size;
  if (!(std::istringstream(box) >> origin >> origin >> size.width >> size.height))
    throw SourceError(place, "a picture must be an <svg> with a viewBox");
  return size;
}

}  // namespace

Composition compose(const Order& order, Library& library) {
  // Parsed afresh, since the overrides change it.
  Drawing drawing(order.drawing, order.place);
  for (const Override& change : order.overrides) applyOverride(change, drawing);

  const auto picture = order.id.empty() ? drawing.root() : drawing.find(order.id, order.place);
  // The viewBox is read even if the order gives a size, so a picture without one is refused either
  // way.
  Size size = order.size.value_or(viewBoxSize(picture, drawing.placeOf(picture)));
  if (order.heightFactor != 1) size.height = std::round(size.height * order.heightFactor);
  if (size.width < 1 || size.height < 1) throw SourceError(order.place, "the picture has no size");

  pugi::xml_document document;
  auto root = Linker(drawing, library).link(picture, document);
  // These place the picture within its sheet. Without them, and with no aspect ratio to preserve,
  // it stretches to whatever viewport it is drawn in.
  for (const char* placement : {"x", "y", "width", "height"}) root.remove_attribute(placement);
  setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
  setAttribute(root, "preserveAspectRatio", "none");

  std::ostringstream svg;
  document.save(svg, "", pugi::format_raw);
  return {std::move(svg).str(), size};
}

}  // namespace bake
