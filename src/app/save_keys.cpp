/*
 * Passes each typed key to the one store by name. Limits are applied on reading, so a bad stored
 * value stays in the save but does not reach the caller.
 */
#include "app/save_keys.h"

#include <algorithm>

#include "engine/context.h"
#include "engine/utf8.h"

namespace app {

using engine::store;
using engine::ValueKind;

bool BoolKey::read() const {
  return store().readBool(name);
}

void BoolKey::write(bool value) const {
  store().writeBool(name, value);
  store().flush();
}

bool BoolKey::isStored() const {
  return store().holds(name, ValueKind::boolean);
}

// With TotalLevelOpen's range of 1 to 50, a stored 0 reads as 1 and a stored 99 as 50.
int IntKey::read() const {
  return inRange(store().readInt(name));
}

// Stores the value as given, without inRange().
void IntKey::write(int value) const {
  store().writeInt(name, value);
  store().flush();
}

int IntKey::inRange(int value) const {
  return std::clamp(value, lowest, highest);
}

bool IntKey::isStored() const {
  return store().holds(name, ValueKind::integer);
}

std::string TextKey::read() const {
  return engine::printablePrefix(store().readText(name), maxLength);
}

void TextKey::write(const std::string& value) const {
  store().writeText(name, value);
  store().flush();
}

bool TextKey::isStored() const {
  return store().holds(name, ValueKind::text);
}

}  // namespace app
