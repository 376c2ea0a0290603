// Fruit duel from keys and pads: each side's main action taps its own half,
// which swings its sword.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Deep in each half, clear of the board, the swords' rests and the scores.
constexpr Vec2 kRedTap{0.f, -4.2f};
constexpr Vec2 kBlueTap{0.f, 4.2f};

const bool registered = GameKeys::add("FruitDuel", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "swing"), SideKeys::tapAt(kBlueTap, "swing")};
});
}  // namespace

}  // namespace duel
