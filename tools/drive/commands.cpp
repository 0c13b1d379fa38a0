/*
 * Turns a line of text into a call on the harness, and the outcome into a line of JSON. The first
 * word picks a handler from a table, and the handler reads its own arguments from the rest of the
 * stream. Handlers report bad input by throwing std::invalid_argument, which becomes an error
 * reply, so a mistyped command does not end the session. A handler that succeeds is answered with
 * a bare ok; what the game shows is asked for with the state command.
 */
#include "drive/commands.h"

#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/asset_error.h"
#include "engine/director.h"
#include "platform/save_file.h"

namespace drive {

using harness::AdOutcome;
using harness::Harness;
using Json = nlohmann::ordered_json;

namespace {

constexpr double longestWait = 24 * 3600;

template <class T>
T next(std::istream& words, const std::string& what) {
  T value;
  if (!(words >> value)) throw std::invalid_argument("expected " + what);
  return value;
}

void expectEnd(std::istream& words) {
  if (std::string extra; words >> extra) throw std::invalid_argument("unexpected " + extra);
}

// For the final argument: reads it, then refuses whatever follows, before the command has touched
// the game.
template <class T>
T last(std::istream& words, const std::string& what) {
  T value = next<T>(words, what);
  expectEnd(words);
  return value;
}

engine::Vec2 lastPoint(std::istream& words) {
  // Braces evaluate from left to right, so X is read before Y; a plain function call would not
  // promise that.
  return {next<double>(words, "X and Y"), last<double>(words, "X and Y")};
}

/// The command for an operation that takes no arguments.
template <void (Harness::*operation)()>
void bare(Harness& game, std::istream& words) {
  expectEnd(words);
  (game.*operation)();
}

/// All that follows the one blank after the previous word.
std::string rest(std::istream& words) {
  std::string text;
  // Drops just one character, so further blanks belong to the text: of two blanks before a word,
  // the second is kept.
  words.ignore();
  std::getline(words, text);
  return text;
}

void set(Harness& game, std::istream& words) {
  const auto key = next<std::string>(words, "a key");
  // The value is JSON, so a string needs its quotes and may hold blanks.
  const Json value = Json::parse(rest(words));
  if (value.is_boolean()) {
    game.store().writeBool(key, value);
  } else if (value.is_string()) {
    game.store().writeText(key, value);
  } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
    // Only reached if the number survives as an int: 3000000000 does not, and 2.5 is not an
    // integer at all.
    game.store().writeInt(key, value);
  } else {
    throw std::invalid_argument("a saved value is a boolean, a 32-bit integer or a string");
  }
  game.store().flush();
}

void wheel(Harness& game, std::istream& words) {
  const engine::Vec2 point{next<double>(words, "X, Y and notches"),
                           next<double>(words, "X, Y and notches")};
  game.wheel(point, last<double>(words, "X, Y and notches"));
}

void wait(Harness& game, std::istream& words) {
  const auto seconds = last<double>(words, "seconds");
  if (seconds < 0 || seconds > longestWait) throw std::invalid_argument("expected 0 s to a day");
  game.wait(seconds);
}

void setAdOutcome(Harness& game, std::istream& words) {
  static const std::map<std::string, AdOutcome> outcomes{{"reward", AdOutcome::reward},
                                                         {"dismiss", AdOutcome::dismiss},
                                                         {"fail", AdOutcome::fail},
                                                         {"silent", AdOutcome::silent}};
  const auto outcome = outcomes.find(last<std::string>(words, "an outcome"));
  if (outcome == outcomes.end()) {
    throw std::invalid_argument("expected reward, dismiss, fail or silent");
  }
  // Stays in force for later rewarded videos until it is set again; videos already asked for keep
  // the outcome they had.
  game.ads().nextOutcome = outcome->second;
}

double rounded(double value) {
  // To one decimal: 12.34 becomes 12.3.
  return std::round(value * 10) / 10;
}

Json describe(const harness::Seen& seen) {
  // A node with a picture is named by it alone, and its text is left out.
  Json node{seen.image.empty() ? Json{"text", seen.text} : Json{"image", seen.image},
            {"x", rounded(seen.center().x)},
            {"y", rounded(seen.center().y)},
            {"w", rounded(seen.box.size.x)},
            {"h", rounded(seen.box.size.y)},
            {"rotation", rounded(seen.rotation)},
            {"opacity", seen.opacity}};
  if (seen.percent) node["percent"] = rounded(*seen.percent);
  return node;
}

// Taking the sounds and host calls empties their lists, so a reply holds just what came since they
// were last taken.
Json state(Harness& game) {
  Json state{{"screen", game.screen()},
             {"scenes", game.director().sceneCount()},
             {"transition", game.director().isInTransition()},
             {"nodes", Json::array()},
             {"sounds", Json::array()},
             {"host", game.takeHostCalls()},
             {"store", Json::object()}};
  for (const harness::Seen& seen : game.view().nodes) state["nodes"].push_back(describe(seen));
  for (const auto& [name, volume] : game.takeSounds()) {
    state["sounds"].push_back({{"name", name}, {"volume", volume}});
  }
  for (const auto& entry : game.saveFile().values()) {
    std::visit([&](const auto& value) { state["store"][entry.first] = value; }, entry.second);
  }
  return state;
}

Json answer(Harness& game, std::istream& words) {
  using Command = void (*)(Harness&, std::istream&);
  static const std::map<std::string, Command> commands{
      {"set", set},
      {"start", bare<&Harness::start>},
      {"wait", wait},
      {"down", [](Harness& g, std::istream& w) { g.down(lastPoint(w)); }},
      {"move", [](Harness& g, std::istream& w) { g.move(lastPoint(w)); }},
      {"up", [](Harness& g, std::istream& w) { g.up(lastPoint(w)); }},
      {"tap", [](Harness& g, std::istream& w) { g.tap(lastPoint(w)); }},
      {"wheel", wheel},
      {"back", bare<&Harness::back>},
      {"type", [](Harness& g, std::istream& w) { g.type(rest(w)); }},
      {"enter", bare<&Harness::enter>},
      {"ad", setAdOutcome},
      {"shot", [](Harness& g, std::istream& w) { g.shot(rest(w)); }},
  };

  const auto name = next<std::string>(words, "a command");
  if (name == "state") return state(game);
  const auto command = commands.find(name);
  if (command == commands.end()) throw std::invalid_argument("unknown command: " + name);
  command->second(game, words);
  return {{"ok", true}};
}

/// A reply may quote a command or a damaged file, which need not be UTF-8.
std::string toLine(const Json& reply) {
  // The replacement handler puts a substitute character for bad bytes, where the default would
  // throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string execute(Harness& game, const std::string& line) {
  // Drops the carriage return of a Windows line ending, which would otherwise end up in typed text
  // and file names.
  std::istringstream words(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
  try {
    return toLine(answer(game, words));
  } catch (const engine::AssetError&) {
    // Handlers are tried in order, so this one stands before the general one; the error is left to
    // the caller.
    throw;
  } catch (const std::exception& error) {
    return errorReply(error);
  }
}

std::string errorReply(const std::exception& error) {
  return toLine({{"error", error.what()}});
}

}  // namespace drive
