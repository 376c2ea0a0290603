// Knife throw from keys and pads: the main action is a tap on the side's own
// half, which throws the ready knife.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// On each side's half, between its ready knife and the target.
constexpr Vec2 kRedTap{0.8f, -2.2f};
constexpr Vec2 kBlueTap{-0.8f, 2.2f};

const bool registered = GameKeys::add("KnifeThrow", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "throw"), SideKeys::tapAt(kBlueTap, "throw")};
});
}  // namespace

}  // namespace duel
