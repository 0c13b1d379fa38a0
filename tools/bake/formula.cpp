/*
 * Expands the formulas in a text by evaluating them while they are parsed, without building a
 * tree. Values pass between the levels as text, and each arithmetic step reads numbers from it and
 * writes the result back, so intermediate results are rounded to four decimals too. Bad input of
 * any kind met here is thrown as the same error type.
 */
#include "bake/formula.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/core.h>

#include "bake/fonts.h"
#include "bake/source.h"

namespace bake {
namespace {

using Error = std::invalid_argument;

// Items count from 1. With two arguments the second is a list to split at its commas, otherwise
// each further argument is an item: pick(2, 'a,b,c') and pick(2, 'a', 'b', 'c') both give b.
std::string pick(const std::vector<std::string>& arguments) {
  const auto items = arguments.size() == 2 ? split(arguments[1], ',')
                                           : std::vector(arguments.begin() + 1, arguments.end());
  const double n = toNumber(arguments[0]);
  if (n < 1 || n > items.size() || n != std::floor(n))
    throw Error(fmt::format("cannot pick item {} of {}", arguments[0], items.size()));
  return items[static_cast<size_t>(n) - 1];
}

std::string call(const std::string& name, const std::vector<std::string>& arguments) {
  constexpr double degree = std::numbers::pi / 180;
  // Both name and count must match, so a known function with the wrong number of arguments reaches
  // the error at the end.
  const auto is = [&](std::string_view function, size_t count) {
    return name == function && arguments.size() == count;
  };
  const auto number = [&](size_t index) { return toNumber(arguments[index]); };

  // Angles are in degrees: sin(30) gives 0.5.
  if (is("sin", 1)) return toText(std::sin(number(0) * degree));
  if (is("cos", 1)) return toText(std::cos(number(0) * degree));
  if (is("abs", 1)) return toText(std::abs(number(0)));
  if (is("floor", 1)) return toText(std::floor(number(0)));
  if (is("min", 2)) return toText(std::min(number(0), number(1)));
  if (is("max", 2)) return toText(std::max(number(0), number(1)));
  if (is("ems", 1)) return toText(letteringWidth(arguments[0]));
  // Fills with zeros on the left: pad(7, 3) gives 007. Longer text is left whole.
  if (is("pad", 2)) return fmt::format("{:0>{}}", arguments[0], static_cast<int>(number(1)));
  // Only empty text and exactly "0" choose the last argument. All three are evaluated before the
  // call, so an error in the unchosen one still throws.
  if (is("if", 3)) return arguments[arguments[0].empty() || arguments[0] == "0" ? 2 : 1];
  if (name == "pick" && arguments.size() >= 2) return pick(arguments);
  throw Error(fmt::format("no function {} takes {} arguments", name, arguments.size()));
}

/// Recursive descent, one function for each level of precedence.
class Formula {
public:
  Formula(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  std::string value() {
    auto result = comparison();
    // Whatever the grammar leaves over is an error. That includes chained comparisons: 1 < 2 < 3
    // stops before the second sign.
    if (!trim(rest_).empty()) throw Error(fmt::format("unexpected \"{}\" in a formula", rest_));
    return result;
  }

private:
  std::string comparison() {
    auto left = sum();
    // Equality compares text, so it works for words too. Computed numbers and literals share one
    // spelling, so 0.50 == 1/2 holds, but a variable that contains "0.50" does not equal 0.5.
    if (take("==")) return toText(left == sum());
    if (take("!=")) return toText(left != sum());
    // The longer signs are tried first; otherwise "<" would match the start of "<=" and leave the
    // "=" behind.
    if (take("<=")) return toText(toNumber(left) <= toNumber(sum()));
    if (take(">=")) return toText(toNumber(left) >= toNumber(sum()));
    if (take("<")) return toText(toNumber(left) < toNumber(sum()));
    if (take(">")) return toText(toNumber(left) > toNumber(sum()));
    return left;
  }

  std::string sum() {
    // The loop groups from the left: 10 - 4 - 3 gives 3. Recursing on the right side would give 9.
    for (auto left = product();;) {
      if (take("+"))
        left = toText(toNumber(left) + toNumber(product()));
      else if (take("-"))
        left = toText(toNumber(left) - toNumber(product()));
      else
        return left;
    }
  }

  std::string product() {
    for (auto left = term();;) {
      if (take("*"))
        left = toText(toNumber(left) * toNumber(term()));
      else if (take("/"))
        left = toText(toNumber(left) / toNumber(term()));
      else if (take("%"))
        left = toText(std::fmod(toNumber(left), toNumber(term())));
      else
        return left;
    }
  }

  std::string term() {
    if (take("-")) return toText(-toNumber(term()));
    if (take("(")) return closedBy(")", comparison());
    // Blanks inside the quotes are kept. There is no escape, so the text cannot contain a single
    // quote.
    if (take("'")) return closedBy("'", takeWhile([](int c) { return c != '\''; }));

    // The attempts above have already skipped the blanks before the word, even though they failed.
    auto word = takeWhile([](int c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (word.empty()) throw Error("a formula lacks a value");
    if (std::isdigit(word[0]) || word[0] == '.') return toText(toNumber(word));
    if (take("(")) {
      // The first argument is read unconditionally, so a call with empty parentheses is an error.
      std::vector arguments{comparison()};
      while (take(",")) arguments.push_back(comparison());
      return closedBy(")", call(word, arguments));
    }
    const auto variable = variables_.find(word);
    if (variable == variables_.end()) throw Error("no variable is called " + word);
    return variable->second;
  }

  // Skips blanks even if the token does not follow; other white space is not skipped.
  bool take(std::string_view token) {
    takeWhile([](int c) { return c == ' '; });
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // The cast to unsigned char matters: the character tests are undefined for negative values,
  // which bytes beyond ASCII can have.
  std::string takeWhile(bool (*wanted)(int)) {
    size_t length = 0;
    while (length < rest_.size() && wanted(static_cast<unsigned char>(rest_[length]))) ++length;
    std::string taken(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return taken;
  }

  // The result is an argument, so the inner part has been parsed by the time the token is looked
  // for.
  std::string closedBy(std::string_view token, std::string result) {
    if (!take(token)) throw Error(fmt::format("a formula lacks its {}", token));
    return result;
  }

  std::string_view rest_;
  const Variables& variables_;
};

}  // namespace

std::string expand(std::string_view text, const Variables& variables) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    // The first closing brace ends the formula, even within quotes. The result is not expanded
    // again.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw Error("a formula lacks its }");
    result += text.substr(0, open);
    result += Formula(text.substr(open + 1, close - open - 1), variables).value();
    text.remove_prefix(close + 1);
  }
  return result += text;
}

double toNumber(const std::string& text) {
  if (const auto number = parseNumber(text)) return *number;
  throw Error("\"" + text + "\" is not a number");
}

std::string toText(double number) {
  // Both a division and a remainder by zero end up here, as infinity or as not a number.
  if (!std::isfinite(number)) throw Error("a formula divides by zero");
  auto text = fmt::format("{:.4f}", number);
  // The decimal point stops the erasing, so 100.0000 becomes "100." and then "100", and 2.5000
  // becomes "2.5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.00001 is rounded to "-0", which would count as true in a condition
  // and differ from "0".
  return text == "-0" ? "0" : text;
}

}  // namespace bake
