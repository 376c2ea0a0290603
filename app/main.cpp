/*
 * Parses the command line and exits with 2 on a parse error, before help or the app gets a turn.
 */
#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
  duel::ParseResult parsed = duel::parseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "duelbox: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(duel::usageText().c_str(), stdout);
    return 0;
  }
  return duel::App(parsed.options).run();
}
