/*
 * Copies a picture into a fresh document with the elements and style rules it reaches, in its own
 * file or in others. Copying an attribute rewrites its references and queues their targets, and
 * copying those can queue more, until nothing is left. The sets of copied elements, classes and
 * used files grow throughout, so a linker serves one picture: a second run would leave out
 * referenced elements that the first had copied.
 */
#include "bake/linker.h"

#include <algorithm>

namespace bake {
namespace {

bool isHidden(pugi::xml_node element) {
  return std::string_view(element.attribute("display").value()) == "none";
}

/// An editor's own notes, such as its guides, have a namespace of their own.
bool isForeign(std::string_view name) {
  return name.find(':') != std::string_view::npos && !name.starts_with("xml:");
}

/// What a picture takes from the sheet around it.
bool isInherited(std::string_view attribute) {
  // The prefixes take in whole groups, such as fill-opacity, stroke-width and font-size.
  return attribute.starts_with("fill") || attribute.starts_with("stroke") ||
         attribute.starts_with("font") || attribute == "text-anchor" || attribute == "paint-order";
}

}  // namespace

pugi::xml_node Linker::link(pugi::xml_node picture, pugi::xml_document& document) {
  auto root = copy(home_, picture, document);
  // Goes outwards and fills in only what is absent, so the picture's own value wins, then that of
  // the nearest sheet.
  for (auto sheet = picture.parent(); sheet; sheet = sheet.parent())
    for (const auto attribute : sheet.attributes())
      if (isInherited(attribute.name()) && !root.attribute(attribute.name()))
        copyAttribute(home_, attribute, home_.placeOf(sheet), root);
  // Otherwise the machine's default font would show.
  if (!root.attribute("font-family")) setAttribute(root, "font-family", "League Spartan");

  auto definitions = root.prepend_child("defs");
  std::string styles;
  // A new element can bring classes that make more rules apply, and a rule can refer to new
  // elements. The styles are therefore built anew each round, and only those of the last round,
  // which queued nothing, are kept. It ends because copied elements are not queued again.
  do {  // Elements call for style rules, and those for more elements.
    copyWanted(definitions);
    styles = usedStyles();
  } while (!wanted_.empty());
  definitions.append_child("style").text() = styles.c_str();
  return root;
}

pugi::xml_node Linker::copy(const Drawing& from, pugi::xml_node element, pugi::xml_node parent) {
  const Place place = from.placeOf(element);
  if (std::string_view(element.name()) == "feDropShadow")
    throw SourceError(place, "feDropShadow does not render: use the kit's shadow filter");

  // Noted before the attributes and children are visited, so that a reference to the element
  // itself or to one around it does not queue it again.
  copied_.insert(element);
  auto twin = parent.append_child(element.name());
  for (const auto attribute : element.attributes()) copyAttribute(from, attribute, place, twin);
  for (const auto child : element.children()) {
    const std::string_view name = child.name();
    if (child.type() != pugi::node_element)
      twin.append_copy(child);
    else if (name != "defs" && name != "style" && !isForeign(name) && !isHidden(child))
      copy(from, child, twin);
  }
  return twin;
}

void Linker::copyAttribute(const Drawing& from, pugi::xml_attribute attribute, const Place& place,
                           pugi::xml_node to) {
  const std::string name = attribute.name();
  const std::string value = attribute.value();
  if (name == "font-family") requireFonts(value, place);
  if (name == "style") requireDeclaredFonts(value, place);
  if (name == "class")
    for (const auto& word : split(value, ' ')) classes_.insert(word);

  if (name == "id")
    setAttribute(to, name, newId(from, value));
  else if (name == "href" || name == "xlink:href")
    setAttribute(to, "href", resolve(value, place));
  else if (!isForeign(name))
    setAttribute(to, name, resolveUrls(value, place));
}

void Linker::copyWanted(pugi::xml_node definitions) {
  for (; !wanted_.empty(); wanted_.pop_front()) {
    const auto [from, element] = wanted_.front();
    // The picture may have reached the element by itself after it was queued, and a second copy
    // would repeat its id.
    if (!copied_.contains(element)) copy(*from, element, definitions);
  }
}

std::string Linker::usedStyles() {
  // The picture's own file comes last, so that its rules win.
  std::vector<StyleRule> rules;
  // All rules are collected before any is resolved, since resolving can add a file to the list.
  // Such a file also queues an element, so another round follows and reads its styles.
  for (const Drawing* drawing : std::vector(used_.rbegin(), used_.rend()))
    for (const auto style : drawing->styles())
      std::ranges::move(parseStylesheet(style.text().get(), drawing->placeOf(style)),
                        std::back_inserter(rules));

  std::string css;
  for (const StyleRule& rule : rules) {
    if (!rule.mayApply(classes_)) continue;
    requireDeclaredFonts(rule.declarations, rule.place);
    css += rule.selector + "{" + resolveUrls(rule.declarations, rule.place) + "}";
  }
  return css;
}

std::string Linker::resolve(const std::string& reference, const Place& place) {
  const size_t hash = reference.find('#');
  if (hash == std::string::npos)
    throw SourceError(place, "the reference \"" + reference + "\" names no id");
  const auto id = reference.substr(hash + 1);
  // A bare "#id" means the file the reference stands in, which need not be the picture's. Other
  // paths are relative to that file, and normalised so that "kit.svg" and "../art/kit.svg" in
  // art/a.svg share one library entry.
  const auto file = hash == 0
                        ? place.file
                        : (place.file.parent_path() / reference.substr(0, hash)).lexically_normal();
  // The home drawing is used itself, as it may carry changes that a fresh parse would lack. Other
  // files are parsed on first use, and the map keeps their addresses stable for the pointers held
  // in the queue and the list.
  const Drawing& from =
      file == home_.file() ? home_ : library_.try_emplace(file, file, place).first->second;
  if (const auto element = from.find(id, place); !copied_.contains(element))
    wanted_.emplace_back(&from, element);
  return "#" + newId(from, id);
}

std::string Linker::resolveUrls(std::string value, const Place& place) {
  constexpr std::string_view opening = "url(";
  // The search goes on from the replaced reference, so several in one value are all rewritten.
  for (size_t at = value.find(opening); at != std::string::npos; at = value.find(opening, at)) {
    at += opening.size();
    const size_t length = value.find(')', at) - at;
    value.replace(at, length, resolve(unquote(value.substr(at, length)), place));
  }
  return value;
}

// Ids from other files get a prefix, so that equal ids in two files do not clash. The number is
// the file's position in the list, which only grows at its end, so references and copies agree in
// every round: "star" in the file at position 1 becomes "file1--star".
std::string Linker::newId(const Drawing& from, const std::string& id) {
  if (&from == &home_) return id;
  const size_t number = std::ranges::find(used_, &from) - used_.begin();
  if (number == used_.size()) used_.push_back(&from);
  return "file" + std::to_string(number) + "--" + id;
}

}  // namespace bake
