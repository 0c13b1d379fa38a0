/*
 * Expands a numbered name pattern, counting up or down.
 */
#include "app/layout.h"

#include <fmt/core.h>

namespace app {

std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
  const int direction = first <= last ? 1 : -1;
  std::vector<std::string> names;
  // Ends one step past `last`, which is thus included: 3 to 1 gives 3, 2, 1.
  for (int n = first; n != last + direction; n += direction) {
    names.push_back(fmt::format(fmt::runtime(pattern), n));
  }
  return names;
}

}  // namespace app
