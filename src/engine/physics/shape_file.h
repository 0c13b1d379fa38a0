// The named bodies of a shape file. A play screen loads its file when it is built and owns it, so
// the bodies are there for as long as the screen runs. Points in the file are design units (times
// its ptm_ratio) from the body's anchor point in the picture.
#pragma once

#include <map>
#include <string>

#include "engine/physics/body.h"

namespace engine {

class Plist;

class ShapeFile {
public:
  explicit ShapeFile(const std::string& fileName);
  explicit ShapeFile(const Plist& file, std::string fileName);

  /// Gives the node a copy of a body. The name is also looked up without its file extension.
  Body& attach(const std::string& bodyName, Node& node) const;

private:
  std::string fileName_;
  std::map<std::string, Body> bodies_;
};

}  // namespace engine
