/*
 * Reads the baked files by name from one folder and caches the pictures made from them. The
 * constructor reads the picture index first, because picture() accepts only names listed there and
 * takes their sizes from it. checkFiles works from the other index and leaves the cache alone.
 */
#include "engine/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/asset_error.h"

namespace engine {
namespace {

/// Written by the baker: a line for each picture, with its width, height and name between tabs.
constexpr auto pictureIndex = "pictures.index";
/// Also written by the baker: the name of every other file, a line each.
constexpr auto fileIndex = "files.index";

std::string readWhole(const std::string& folder, const std::string& name) {
  const std::ifstream file(folder + "/" + name, std::ios::binary);
  if (!file) throw AssetError(name, "cannot be read from " + folder);
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

}  // namespace

std::string indexEntries(std::string index, const std::string& indexName) {
  const std::string closing = std::string(indexClosingLine) + "\n";
  // The newline before the closing line is asked for too, so that a last entry such as "bend" does
  // not pass for it. An index without entries is the closing line alone.
  if (index != closing && !index.ends_with("\n" + closing))
    throw AssetError::damagedIndex(indexName);
  index.resize(index.size() - closing.size());
  return index;
}

Assets::Assets(Graphics& graphics, std::string folder)
    : graphics_(graphics), folder_(std::move(folder)) {
  readPictureIndex();
}

void Assets::readPictureIndex() {
  std::istringstream lines(indexEntries(readFile(pictureIndex), pictureIndex));
  Vec2 size;
  std::string name;
  // The name is the whole rest of the line after the tab, so it may contain spaces.
  while (lines >> size.x >> size.y && lines.get() == '\t' && std::getline(lines, name)) {
    if (std::min(size.x, size.y) < 1)
      throw AssetError(pictureIndex, "\"" + name + "\" has no size");
    sizes_[name] = size;
  }
  // After the last entry the next read runs into the end of the text, which sets eof; a field that
  // is not a number stops the loop with text still left.
  if (!lines.eof()) throw AssetError(pictureIndex, "malformed after the entry \"" + name + "\"");
}

PicturePtr Assets::picture(const std::string& name) {
  if (const auto cached = loaded_.find(name); cached != loaded_.end()) return cached->second;

  const auto size = sizes_.find(name);
  if (size == sizes_.end()) throw AssetError(name, std::string("not listed in ") + pictureIndex);
  if (onRead) onRead(name);
  auto picture =
      std::make_shared<Picture>(Picture{name, size->second, graphics_.loadPicture(name)});
  // Stored only after the load, so one that throws leaves no entry behind.
  loaded_[name] = picture;
  return picture;
}

std::string Assets::readFile(const std::string& name) const {
  if (onRead) onRead(name);
  return readWhole(folder_, name);
}

void Assets::checkFiles() const {
  // Not a read that play asks for, so onRead is not told.
  std::istringstream names(indexEntries(readWhole(folder_, fileIndex), fileIndex));
  for (std::string name; std::getline(names, name);) {
    std::error_code missing;
    // The overload with an error code does not throw its own exception, so a missing file can be
    // reported as an AssetError.
    const auto size = std::filesystem::file_size(folder_ + "/" + name, missing);
    if (missing) throw AssetError(name, "cannot be found in " + folder_);
    if (size == 0) throw AssetError(name, "is empty, in " + folder_);
  }
}

void Assets::releaseUnused() {
  // A count of 1 is the cache's own pointer. The entry in sizes_ stays, so the picture can be
  // loaded again later.
  std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
