// Small property lists for tests, written inline.
#pragma once

#include <string>

#include "engine/plist.h"

// The value is inserted as it stands, so it must already be a complete element, and the key must
// need no escaping.
inline std::string entry(const std::string& key, const std::string& xml) {
  return "<key>" + key + "</key>" + xml;
}

inline std::string tagged(const std::string& tag, const std::string& contents) {
  return "<" + tag + ">" + contents + "</" + tag + ">";
}

// Adds the outer plist and dict, so callers pass only the entries of the top level.
inline engine::Plist plistOf(const std::string& entries) {
  return engine::Plist::parse(tagged("plist", tagged("dict", entries)), "Test.plist");
}

/// A shape file with one body, "Bar": by default 100 x 20, in two halves.
inline engine::Plist barShapes(const std::string& fixtureType = "POLYGON",
                               const std::string& corner = "{ 50,10 }",
                               const std::string& density = "1") {
  const auto polygon = [](std::initializer_list<std::string> points) {
    std::string items;
    for (const std::string& point : points) items += tagged("string", point);
    return tagged("array", items);
  };
  // Gives several keys one shared value, written as integer elements.
  const auto numbers = [](std::initializer_list<const char*> keys, const std::string& value) {
    std::string entries;
    for (const char* key : keys) entries += entry(key, tagged("integer", value));
    return entries;
  };
  // Masks of 1 and group 0 let the bar meet test bodies whose masks are all 1. The halves share
  // the edge at x = 0, and their points run in opposite directions, the first counterclockwise and
  // the second clockwise. The corner argument replaces one outer point of the second half, which
  // lets a test bend that half alone.
  const std::string fixture =
      entry("density", tagged("real", density)) +
      numbers({"category_mask", "collision_mask", "contact_test_mask"}, "1") +
      numbers({"restitution", "friction", "tag", "group"}, "0") +
      entry("fixture_type", tagged("string", fixtureType)) +
      entry("polygons",
            tagged("array", polygon({"{ -50,-10 }", "{ 0,-10 }", "{ 0,10 }", "{ -50,10 }"}) +
                                polygon({"{ 0,-10 }", "{ 0,10 }", corner, "{ 50,-10 }"})));
  const std::string body =
      entry("anchorpoint", tagged("string", "{ 0.5,0.5 }")) + entry("is_dynamic", "<true/>") +
      entry("is_affected_by_gravity", "<false/>") + entry("allows_rotation", "<true/>") +
      numbers({"linear_damping", "angular_damping"}, "0") +
      numbers({"velocity_limit", "angular_velocity_limit"}, "9999") +
      entry("fixtures", tagged("array", tagged("dict", fixture)));
  // The parser receives the finished text, so a bad argument passed to barShapes shows up in what
  // is read, not here.
  return plistOf(entry("metadata", tagged("dict", numbers({"format", "ptm_ratio"}, "1"))) +
                 entry("bodies", tagged("dict", entry("Bar", tagged("dict", body)))));
}
