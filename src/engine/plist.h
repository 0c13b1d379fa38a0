// A value within a property list of the game. Asking for something that is not there, or is of
// another type, is an AssetError that names the file and the entry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Plist {
public:
  /// The root of one of the game's files.
  static Plist load(const std::string& fileName);
  static Plist parse(const std::string& xml, const std::string& fileName);

  bool has(const std::string& key) const;
  Plist operator[](const std::string& key) const;
  std::vector<std::string> keys() const;
  /// The elements of an array.
  std::vector<Plist> items() const;

  bool asBool() const;
  int asInt() const;
  /// Also checks the range, both ends included.
  int asInt(int low, int high) const;
  /// An integer will do.
  double asReal() const;
  /// Also checks the range, both ends included.
  double asReal(double low, double high) const;
  std::string asString() const;
  /// From a string of the form "{ x,y }".
  Vec2 asPoint() const;

  /// For a value that the caller finds wrong.
  [[noreturn]] void fail(const std::string& problem) const;

private:
  Plist(std::shared_ptr<void> root, void* value, std::string file, std::string path);

  void expect(int type, const char* description) const;
  Plist child(void* value, const std::string& name) const;

  std::shared_ptr<void> root_;
  void* value_;
  std::string file_;
  std::string path_;
};

}  // namespace engine
