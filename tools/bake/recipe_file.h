// The syntax of a recipe file: sections of `key = value` lines, their formulas still unexpanded.
#pragma once

#include "bake/source.h"

namespace bake {

struct Statement {
  Place place;
  std::string key;
  std::string value;
};

/// `[NAME] BASE key=value...` for a picture, `[template NAME] key=default...` for a template.
struct Section {
  Place place;
  std::string name;
  bool isTemplate = false;
  /// The template that a picture is made from, if any.
  std::string base;
  std::vector<Statement> arguments;
  std::vector<Statement> body;
};

std::vector<Section> readSections(const std::filesystem::path& file);

}  // namespace bake
