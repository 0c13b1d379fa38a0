// The arithmetic between braces in a recipe. Every value is text; operators read it as a number.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Variables = std::map<std::string, std::string>;

/// Replaces each {formula} by its value. Throws std::invalid_argument on a bad one.
std::string expand(std::string_view text, const Variables& variables);

/// Throws std::invalid_argument unless all of the text is a number.
double toNumber(const std::string& text);
/// At most four decimals, and no trailing zeros.
std::string toText(double number);

}  // namespace bake
