// Progress that lives only as long as the program: for a copy of the game that must leave the save
// alone. Like the save, it reads what it was given.
#pragma once

#include "platform/stored_values.h"

namespace platform {

class SpareStore : public engine::Store {
public:
  bool holds(const std::string& key, engine::ValueKind kind) const override {
    return holdsStored(values_, key, kind);
  }
  bool readBool(const std::string& key) const override { return readStored<bool>(values_, key); }
  int readInt(const std::string& key) const override { return readStored<int>(values_, key); }
  std::string readText(const std::string& key) const override {
    return readStored<std::string>(values_, key);
  }
  void writeBool(const std::string& key, bool value) override { values_[key] = value; }
  void writeInt(const std::string& key, int value) override { values_[key] = value; }
  void writeText(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void flush() override {}

private:
  StoredValues values_;
};

}  // namespace platform
