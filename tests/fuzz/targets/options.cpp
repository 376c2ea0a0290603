// The command line: the bytes are the arguments, separated by NUL bytes.
// Every refusal is one printable line of bounded length.
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tests/fuzz/FuzzTarget.h"

DUELBOX_FUZZ_TARGET() {
  std::vector<std::string> args{"duelbox"};
  args.emplace_back();
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0')
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  duel::ParseResult r = duel::parseOptions(static_cast<int>(argv.size()), argv.data());
  // Each value shown is cut to about 80 characters (four bytes for an escape),
  // and nothing in the line can break it or reach the terminal as a control.
  if (r.error.size() > 1000) __builtin_trap();
  for (unsigned char c : r.error)
    if (c < 0x20 || c == 0x7F) __builtin_trap();
  return 0;
}
