/*
 * Reads XML property lists through libplist, checking each value as it is asked for. A Plist is a
 * view of one node: operator[] and items give views of its children, which share ownership of the
 * whole tree, so it lives as long as a view of it does. Each view also carries the file name and
 * its path from the root, which fail puts into the AssetError it throws, so readers need no error
 * codes.
 */
#include "engine/plist.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <plist/plist.h>

#include "engine/asset_error.h"
#include "engine/context.h"

namespace engine {
namespace {

/// Something that the library allocated for us.
template <class T>
std::unique_ptr<T, void (*)(void*)> owned(T* allocation) {
  return {allocation, std::free};
}

}  // namespace

// `root` owns the tree; `value` merely points into it and is never freed by itself.
Plist::Plist(std::shared_ptr<void> root, void* value, std::string file, std::string path)
    : root_(std::move(root)), value_(value), file_(std::move(file)), path_(std::move(path)) {}

Plist Plist::load(const std::string& fileName) {
  return parse(assets().readFile(fileName), fileName);
}

Plist Plist::parse(const std::string& xml, const std::string& fileName) {
  plist_t root = nullptr;
  plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
  if (!root) throw AssetError(fileName, "not a property list");
  return {{root, plist_free}, root, fileName, ""};
}

bool Plist::has(const std::string& key) const {
  expect(PLIST_DICT, "a dictionary");
  return plist_dict_get_item(value_, key.c_str()) != nullptr;
}

Plist Plist::operator[](const std::string& key) const {
  // The child without a value is made only for its path, so that the message names the missing
  // entry, as in "bodies/rock is missing".
  if (!has(key)) child(nullptr, key).fail("is missing");
  return child(plist_dict_get_item(value_, key.c_str()), key);
}

std::vector<std::string> Plist::keys() const {
  expect(PLIST_DICT, "a dictionary");
  plist_dict_iter position = nullptr;
  plist_dict_new_iter(value_, &position);
  // The iterator and each key are the caller's to free. A null key marks the end.
  const auto iterator = owned(position);

  std::vector<std::string> keys;
  for (;;) {
    char* key = nullptr;
    plist_dict_next_item(value_, iterator.get(), &key, nullptr);
    if (!key) return keys;
    // The vector copies the text before the temporary owner frees it at the end of the statement.
    keys.emplace_back(owned(key).get());
  }
}

std::vector<Plist> Plist::items() const {
  expect(PLIST_ARRAY, "an array");
  std::vector<Plist> items;
  for (std::uint32_t i = 0; i < plist_array_get_size(value_); ++i) {
    items.push_back(child(plist_array_get_item(value_, i), std::to_string(i)));
  }
  return items;
}

bool Plist::asBool() const {
  expect(PLIST_BOOLEAN, "true or false");
  std::uint8_t value = 0;
  plist_get_bool_val(value_, &value);
  return value != 0;
}

int Plist::asInt() const {
  return asInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Plist::asInt(int low, int high) const {
  expect(PLIST_UINT, "an integer");
  std::uint64_t bits = 0;
  plist_get_uint_val(value_, &bits);
  // A negative integer arrives as a huge unsigned one; the cast turns 18446744073709551615 back
  // into -1. The range is tested in 64 bits, since 4294967297 cut down to an int would pass as 1.
  const auto value = static_cast<std::int64_t>(bits);
  if (value < low || value > high) fail(fmt::format("is not within {} to {}", low, high));
  return static_cast<int>(value);
}

double Plist::asReal() const {
  // A whole number may stand where a real one is expected, within the range of an int.
  if (plist_get_node_type(value_) == PLIST_UINT) return asInt();
  expect(PLIST_REAL, "a number");
  double value = 0;
  plist_get_real_val(value_, &value);
  // A NaN compares false with both bounds and would slip through the range check of the other
  // asReal.
  if (!std::isfinite(value)) fail("is not a number");
  return value;
}

double Plist::asReal(double low, double high) const {
  const double value = asReal();
  if (value < low || value > high) fail(fmt::format("is not within {} to {}", low, high));
  return value;
}

std::string Plist::asString() const {
  expect(PLIST_STRING, "a string");
  return plist_get_string_ptr(value_, nullptr);
}

Vec2 Plist::asPoint() const {
  std::istringstream text(asString());
  Vec2 point;
  char open = 0;
  char comma = 0;
  char close = 0;
  // Reading with >> skips spaces, so "{ 3,4 }" and "{3, 4}" both give 3,4.
  text >> open >> point.x >> comma >> point.y >> close;
  if (!text || open != '{' || comma != ',' || close != '}') fail("is not of the form { x,y }");
  return point;
}

// Always throws, so the code after a failed check can count on the value.
void Plist::fail(const std::string& problem) const {
  throw AssetError(file_, fmt::format("{} {}", path_.empty() ? "the root" : path_, problem));
}

void Plist::expect(int type, const char* description) const {
  if (plist_get_node_type(value_) != type) fail(fmt::format("is not {}", description));
}

Plist Plist::child(void* value, const std::string& name) const {
  return {root_, value, file_, path_.empty() ? name : path_ + "/" + name};
}

}  // namespace engine
