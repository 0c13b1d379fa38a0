/*
 * Loads an SVG with pugixml and walks it once to index ids and collect style elements, so that
 * later lookups need no search. Byte offsets are turned into line numbers for error messages. The
 * nodes handed out are handles into the document held here and are valid only as long as the
 * drawing lives.
 */
#include "bake/drawing.h"

#include <algorithm>

namespace bake {

Drawing::Drawing(const std::filesystem::path& file, const Place& wantedAt) : file_(file) {
  if (!is_regular_file(file)) throw SourceError(wantedAt, "there is no file " + file.string());
  const auto text = readFile(file);
  // Gathered before parsing, since a parse error already needs its line.
  for (ptrdiff_t offset = 0; offset < std::ssize(text); ++offset)
    if (text[offset] == '\n') lineStarts_.push_back(offset + 1);

  // The blank between two <tspan>s is part of the text.
  const auto parsed =
      document_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw SourceError(placeAt(parsed.offset), parsed.description());
  index(root());
}

pugi::xml_node Drawing::find(const std::string& id, const Place& wantedAt) const {
  const auto found = ids_.find(id);
  if (found == ids_.end())
    throw SourceError(wantedAt, file_.filename().string() + " has no id \"" + id + "\"");
  return found->second;
}

// Depth first, so the styles stay in document order, which matters when their rules are joined.
void Drawing::index(pugi::xml_node element) {
  if (const std::string id = element.attribute("id").value();
      !id.empty() && !ids_.emplace(id, element).second)
    throw SourceError(placeOf(element), "the id \"" + id + "\" is used twice");
  if (std::string_view(element.name()) == "style") styles_.push_back(element);
  for (const auto child : element.children()) index(child);
}

Place Drawing::placeAt(ptrdiff_t offset) const {
  const auto next = std::ranges::upper_bound(lineStarts_, offset);
  return {file_, static_cast<int>(next - lineStarts_.begin())};
}

// An empty value removes the attribute. A replaced one moves to the end of the list.
void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value) {
  element.remove_attribute(name.c_str());
  if (!value.empty()) element.append_attribute(name.c_str()) = value.c_str();
}

}  // namespace bake
