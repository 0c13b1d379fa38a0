/*
 * Turns the arguments into Options with CLI11. The save folder starts out as the default, and the
 * callbacks of --size and --save-dir fill in their fields while the parser runs. Requests for the
 * help or the version arrive as exceptions and become the answer; bad arguments become an
 * OptionError.
 */
#include "platform/options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/folders.h"

namespace platform {

namespace {

// The whole text must be a number within the limits. "540px" stops short of the end, while an
// empty text, a leading space or plus sign, or a number too big for an int is reported by
// from_chars; each gives nullopt.
std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, side);
  if (problem != std::errc{} || stop != end) return std::nullopt;
  if (side < shortestWindowSide || side > longestWindowSide) return std::nullopt;
  return side;
}

WindowSize parseSize(std::string_view text) {
  // Splits at the first x, so "540x918" gives 540 and 918, while "540x918x2" leaves "918x2" as the
  // height, which parseSide refuses.
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw OptionError(
      fmt::format("--size takes a width and a height from {} to {}, such as 540x918, not \"{}\"",
                  shortestWindowSide, longestWindowSide, text));
}

}  // namespace

Options parseOptions(int argc, const char* const* argv, const std::string& version) {
  Options options{.saveFolder = defaultSaveFolder()};

  CLI::App parser("Cindrelmo: six pizza games behind one hub.", "cindrelmo");
  parser.set_help_flag("--help", "Show this help");
  parser.set_version_flag("--version", "Cindrelmo " + version, "Show the version");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = parseSize(text); },
          "Size of the window (default: 10:17, as tall as fits)")
      ->type_name("WxH");
  parser
      .add_option_function<std::string>(
          "--save-dir",
          [&](const std::string& folder) {
            if (folder.empty()) throw OptionError("--save-dir takes a folder");
            options.saveFolder = folder;
          },
          fmt::format("Folder of the saved progress (default: {})", options.saveFolder.string()))
      ->type_name("DIR");

  try {
    // The help and version requests derive from ParseError, so their handlers must come before its
    // own. An OptionError from a callback is no ParseError and passes through with its message
    // intact.
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    options.answer = parser.help();
  } catch (const CLI::CallForVersion& request) {
    options.answer = fmt::format("{}\n", request.what());
  } catch (const CLI::ParseError& error) {
    throw OptionError(error.what());
  }
  return options;
}

}  // namespace platform
