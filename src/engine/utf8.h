// Text measured in characters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// These two take well-formed text.
int characterCount(std::string_view utf8);
std::u32string codePoints(std::string_view utf8);

/// The first `count` characters, leaving out ASCII's control characters and bytes that begin no
/// whole sequence. Overlong forms and surrogates are not looked for.
std::string printablePrefix(std::string_view utf8, int count);

/// Nothing but spaces, of any width, or nothing at all: text that shows nothing.
bool isBlank(std::string_view utf8);

}  // namespace engine
