/*
 * Gathers the sections of all recipe files first, so that a picture can use a template from
 * another file, then makes one order for each turn of each picture's loops. An order takes the
 * template's lines first and the picture's own after them, so for a plain key the last line wins,
 * while overrides pile up in that order. Helpers throw errors without a place, and `at` adds the
 * line or section being worked on.
 */
#include "bake/recipe.h"

#include <algorithm>

#include "bake/formula.h"
#include "bake/recipe_file.h"

namespace bake {
namespace {

using Error = std::invalid_argument;

const std::map<std::string, double> heightFactors = {
    {"drawn", 1}, {"stretched", 1 / 1.275}, {"tall", 1.25}};

/// Runs the step, and blames the place if it fails.
template <class Step>
auto at(const Place& place, const Step& step) {
  try {
    return step();
  } catch (const Error& error) {
    throw SourceError(place, error.what());
  }
}

/// "1..6", or "red, green".
std::vector<std::string> loopItems(const std::string& text) {
  // "1..6" gives 1 to 6, "1..2.5" gives 1 and 2, and "6..1" gives nothing. Text with any character
  // that a range cannot have is split at its commas, even if it contains two dots.
  const size_t dots = text.find("..");
  if (dots == std::string::npos || text.find_first_not_of("-0123456789. ") != std::string::npos)
    return split(text, ',');
  std::vector<std::string> items;
  const double last = toNumber(trim(text.substr(dots + 2)));
  for (int n = static_cast<int>(toNumber(trim(text.substr(0, dots)))); n <= last; ++n)
    items.push_back(std::to_string(n));
  return items;
}

// Both prefixes are four characters long, which unroll relies on when it cuts off the name.
bool isBinding(const Statement& statement) {
  return statement.key.starts_with("for ") || statement.key.starts_with("let ");
}

/// One set of variables for each turn of the section's loops.
std::vector<Variables> unroll(const Section& section, const Variables& given) {
  // Starts with one turn and lets each binding multiply the turns: a loop over 1..2 and then one
  // over 1..3 give six, with the first varying slowest. Values are expanded within each turn, so a
  // binding can use those above it.
  std::vector turns{given};
  for (const Statement& statement : section.body) {
    if (!isBinding(statement)) continue;
    const auto name = trim(statement.key.substr(4));
    std::vector<Variables> next;
    at(statement.place, [&] {
      for (const Variables& turn : turns) {
        const auto value = expand(statement.value, turn);
        // Only `for` is split into items. A `let` gives one value, commas included, and keeps the
        // number of turns.
        for (auto& item : statement.key[0] == 'f' ? loopItems(value) : std::vector{value})
          next.emplace_back(turn)[name] = item;
      }
      // Thrown only when no turn has an item left. A turn whose own loop is empty just drops out.
      if (next.empty()) throw Error("the loop is empty");
    });
    turns = std::move(next);
  }
  return turns;
}

/// The template's parameters. A default may use the parameters before it.
Variables parameters(const Section& base, const Section& picture, const Variables& turn) {
  Variables values;
  for (const Statement& given : picture.arguments) {
    if (std::ranges::count(base.arguments, given.key, &Statement::key) == 0)
      throw Error(base.name + " has no parameter " + given.key);
    // Arguments see the picture's loop variables, but defaults see only the template's parameters,
    // so a template cannot depend on names that its user happens to have.
    values[given.key] = expand(given.value, turn);
  }
  for (const Statement& preset : base.arguments)
    if (!values.contains(preset.key)) values.emplace(preset.key, expand(preset.value, values));
  return values;
}

void carryOut(const Place& place, const std::string& key, const std::string& value, Order& order) {
  // Splits at the last dot, so `a.b.fill` sets `fill` on the element `a.b`. Tested first, so a key
  // with a dot is an override whatever its name.
  if (const size_t dot = key.rfind('.'); dot != std::string::npos) {
    order.overrides.push_back({place, key.substr(0, dot), key.substr(dot + 1), value});
  } else if (key == "show" || key == "hide") {
    // Showing an element means an empty value, which removes its display attribute.
    for (const auto& id : split(value, ' '))
      order.overrides.push_back({place, id, "display", key == "hide" ? "none" : ""});
  } else if (key == "draw") {
    // `sheet.svg#coin` gives the file and the id `coin`; without a # the id is empty. The path
    // starts from the folder of the file that holds this line, which for a template is the
    // template's folder.
    const size_t hash = value.find('#');
    order.drawing = (place.file.parent_path() / value.substr(0, hash)).lexically_normal();
    order.id = hash == std::string::npos ? "" : value.substr(hash + 1);
  } else if (key == "size") {
    const auto numbers = split(value, ' ');
    if (numbers.size() != 2) throw Error("a size is a width and a height");
    order.size = {toNumber(numbers[0]), toNumber(numbers[1])};
  } else if (key == "shape") {
    if (!heightFactors.contains(value)) throw Error("a shape is drawn, stretched or tall");
    order.heightFactor = heightFactors.at(value);
  } else if (key == "detail") {
    order.detail = toNumber(value);
  } else if (key == "invisible") {
    // Any value but `yes` turns it off, so a picture can undo what its template set.
    order.invisible = value == "yes";
  } else {
    throw Error("unknown key " + key);
  }
}

void follow(const Section& section, const Variables& variables, Order& order) {
  for (const Statement& line : section.body) {
    // unroll has already put the bindings into the variables.
    if (isBinding(line)) continue;
    at(line.place, [&] {
      carryOut(line.place, expand(line.key, variables), expand(line.value, variables), order);
    });
  }
}

/// A folder's own template comes before the kit's.
const Section& findTemplate(const std::vector<Section>& sections, const Section& picture) {
  // The folders form the outer loop, so the picture's own folder wins whatever order the files
  // were read in. For a recipe in `assets/a`, the second place is `assets/kit`. The result refers
  // into `sections`, which must stay unchanged while it is used.
  const auto folder = picture.place.file.parent_path();
  for (const auto& home : {folder, folder.parent_path() / "kit"})
    for (const Section& section : sections)
      if (section.isTemplate && section.name == picture.base &&
          section.place.file.parent_path() == home)
        return section;
  throw Error("no template is called " + picture.base);
}

Order makeOrder(const std::vector<Section>& sections, const Section& picture,
                const Variables& turn) {
  Order order{picture.place, expand(picture.name, turn)};
  if (!picture.base.empty()) {
    const Section& base = findTemplate(sections, picture);
    // Loops in a template do not make more pictures: all their turns add to this one order. Loops
    // in the picture's section make an order each.
    for (const Variables& variables : unroll(base, parameters(base, picture, turn)))
      follow(base, variables, order);
  }
  follow(picture, turn, order);
  if (order.drawing.empty()) throw Error(order.output + " has nothing to draw");
  return order;
}

}  // namespace

std::vector<Order> readRecipes(const std::filesystem::path& assets) {
  std::vector<Section> sections;
  for (const auto& file : sourcesOfKind(assets, ".recipe"))
    std::ranges::move(readSections(file), std::back_inserter(sections));

  std::vector<Order> orders;
  for (const Section& section : sections) {
    if (section.isTemplate) continue;
    for (const Variables& turn : unroll(section, {}))
      orders.push_back(at(section.place, [&] { return makeOrder(sections, section, turn); }));
  }
  return orders;
}

}  // namespace bake
