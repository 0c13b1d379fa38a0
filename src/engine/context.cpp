/*
 * Forwards each call to the one current director, so these functions may be used only while it
 * exists.
 */
#include "engine/context.h"

#include "engine/director.h"

namespace engine {

Assets& assets() {
  return director().assets();
}

Audio& audio() {
  return director().services().audio;
}

Store& store() {
  return director().services().store;
}

Host& host() {
  return director().services().host;
}

int randomInt(int low, int high) {
  return director().gameRandom().integer(low, high);
}

double randomReal(double low, double high) {
  return director().gameRandom().real(low, high);
}

}  // namespace engine
