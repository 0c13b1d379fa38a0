// What a store keeps under each key, a flag, a number or a text, and how it is read back: a key
// that holds nothing, or a value of another kind, reads as zero.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/services.h"

namespace platform {

using StoredValue = std::variant<bool, int, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

template <class T>
T readStored(const StoredValues& values, const std::string& key) {
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : T{};
}

inline bool holdsStored(const StoredValues& values, const std::string& key,
                        engine::ValueKind kind) {
  const auto entry = values.find(key);
  return entry != values.end() && entry->second.index() == static_cast<std::size_t>(kind);
}

}  // namespace platform
