// Hand slap from keys and pads: the main action is the side's tap on its own
// half, a slap when attacking and a pull-away when defending.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// On each side's half, away from the hands, the scores and the back button.
constexpr Vec2 kRedTap{0.5f, -4.2f};
constexpr Vec2 kBlueTap{-0.5f, 4.2f};

const bool registered = GameKeys::add("HandSlap", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "slap / pull away"), SideKeys::tapAt(kBlueTap, "slap / pull away")};
});
}  // namespace

}  // namespace duel
