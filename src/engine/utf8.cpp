/*
 * Counts, decodes and filters UTF-8 by the top bits of its bytes: 10 marks a continuation, and
 * anything else starts a character. Only printablePrefix checks that sequences are whole; isBlank
 * decodes through codePoints and so needs well-formed text as well.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

bool isContinuation(char byte) {
  return (byte & 0xC0) == 0x80;
}

/// The bytes of the printable character at the front, or 0 if there is none.
std::size_t printableLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return lead >= ' ' && lead != 0x7F ? 1 : 0;
  // Below 0xC2 are continuations and leads of overlong forms; above 0xF4 lies past the last code
  // point.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  const bool whole =
      length <= text.size() && std::ranges::all_of(text.substr(1, length - 1), isContinuation);
  return whole ? length : 0;
}

}  // namespace

int characterCount(std::string_view utf8) {
  return static_cast<int>(std::ssize(utf8) - std::ranges::count_if(utf8, isContinuation));
}

std::u32string codePoints(std::string_view utf8) {
  std::u32string letters;
  for (const unsigned char byte : utf8) {
    if (!isContinuation(byte)) letters += U'\0';
    // Drops the marker bits and shifts in the rest: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. The
    // text must not begin with a continuation, as back() needs a letter.
    letters.back() = letters.back() << 6 | (byte & (0x7F >> std::countl_one(byte)));
  }
  return letters;
}

bool isBlank(std::string_view utf8) {
  return std::ranges::all_of(codePoints(utf8), [](char32_t letter) {
    return letter == U' ' || letter == U'\u00A0' || letter == U'\u1680' ||
           (letter >= U'\u2000' && letter <= U'\u200D') || letter == U'\u202F' ||
           letter == U'\u205F' || letter == U'\u2060' || letter == U'\u3000' || letter == U'\uFEFF';
  });
}

std::string printablePrefix(std::string_view utf8, int count) {
  std::string prefix;
  while (!utf8.empty() && count > 0) {
    const std::size_t length = printableLength(utf8);
    prefix += utf8.substr(0, length);
    // Skipped bytes do not use up the count, and go one at a time so that reading resumes at the
    // very next byte.
    if (length > 0) --count;
    utf8.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return prefix;
}

}  // namespace engine
