// Progress that lives only as long as the program: for a copy of the game that must leave the save
// alone. Like the save, it reads what it was given.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/services.h"

namespace platform {

class SpareStore : public engine::Store {
public:
  bool holds(const std::string& key, engine::ValueKind kind) const override {
    const auto entry = values_.find(key);
    return entry != values_.end() && entry->second.index() == static_cast<std::size_t>(kind);
  }
  bool readBool(const std::string& key) const override { return read<bool>(key); }
  int readInt(const std::string& key) const override { return read<int>(key); }
  std::string readText(const std::string& key) const override { return read<std::string>(key); }
  void writeBool(const std::string& key, bool value) override { values_[key] = value; }
  void writeInt(const std::string& key, int value) override { values_[key] = value; }
  void writeText(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void flush() override {}

private:
  template <class T>
  T read(const std::string& key) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T{};
  }

  std::map<std::string, std::variant<bool, int, std::string>> values_;
};

}  // namespace platform
