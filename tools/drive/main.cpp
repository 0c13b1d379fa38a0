// Runs the game with no display, by commands on standard input: for screenshots, and for replaying
// a bug.
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/commands.h"

int main(int argc, char** argv) {
  harness::Options options;
  // One option fills both numbers, so they pass through a vector that starts with the defaults.
  std::vector<int> size{options.width, options.height};
  CLI::App arguments("Plays Cindrelmo by commands on standard input.");
  arguments.add_option("--seed", options.seed, "Decides every random draw");
  arguments.add_option("--save-dir", options.saveFolder, "A fresh temporary save by default");
  arguments.add_option("--size", size, "Of screenshots, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 8192));
  // Returns from main by itself on a bad argument or a request for help.
  CLI11_PARSE(arguments, argc, argv);
  options.width = size[0];
  options.height = size[1];

  try {
    harness::Harness game(options);
    for (std::string line; std::getline(std::cin, line);) {
      // The flush lets a program at the other end of a pipe read each answer before it sends the
      // next command.
      std::cout << drive::execute(game, line) << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    // An error that execute throws on ends the session with a last line of JSON.
    std::cout << drive::errorReply(error) << std::endl;
    return 1;
  }
}
