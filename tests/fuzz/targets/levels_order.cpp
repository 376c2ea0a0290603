// The catalogue order: the text of --levels-order (or of the remote
// settings) read as {"Levels": [...]}. Any bytes give an order or a reason.
#include <string>

#include "shell/menu/LevelData.h"
#include "tests/fuzz/FuzzTarget.h"

DUELBOX_FUZZ_TARGET() {
  std::string why;
  auto order = duel::LevelData::Parse(std::string(reinterpret_cast<const char*>(data), size), why);
  if (!order && why.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
