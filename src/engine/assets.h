// The way to the game's baked files, and the cache of its pictures. Owned by the director.
// Whatever is missing or malformed is an AssetError.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/graphics.h"

namespace engine {

struct Picture {
  std::string name;
  Vec2 size;  ///< In design units.
  std::unique_ptr<Texture> texture;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The last line of each index that the baker writes, so that one cut short shows. The baker has
/// its own copy, and every test that starts the game reads what it wrote.
inline constexpr auto indexClosingLine = "end";

/// The lines of an index, without its closing line. Throws an AssetError that names the index if
/// it does not end with that line, as when it was cut short.
std::string indexEntries(std::string index, const std::string& indexName);

class Assets {
public:
  Assets(Graphics& graphics, std::string folder);

  PicturePtr picture(const std::string& name);
  std::string readFile(const std::string& name) const;
  /// Makes sure that every file the game may ask for is there and not empty, without reading
  /// them, so that a broken installation shows at once rather than in the middle of play.
  void checkFiles() const;

  /// Drops the pictures that nobody holds. Runs when a scene has gone, not when a sprite does, so
  /// that a picture which comes and goes during play is read only once.
  void releaseUnused();
  std::size_t loadedPictureCount() const { return loaded_.size(); }

  /// Told the name of every file that is read from disk.
  std::function<void(const std::string&)> onRead;

private:
  void readPictureIndex();

  Graphics& graphics_;
  std::string folder_;
  std::map<std::string, Vec2> sizes_;
  std::map<std::string, PicturePtr> loaded_;
};

}  // namespace engine
