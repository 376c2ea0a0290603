// Memory match from the keyboard alone: each side steers its highlight to a
// card and turns it over on its own turn, and rests out of turn.
#include "../support/KeySteering.h"
#include "MemoryMatchFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct MemoryKeys : MemoryMatchFixture {
  void turnFromKeys(Side side, MemoryMatchCard* card) {
    ASSERT_TRUE(waitForBoard());
    ASSERT_TRUE(steerTo(h, side, card->transform().position2(), 20));
    h.tapKey(mainKey(side));
    h.step(2);
    EXPECT_TRUE(card->isFlipped);
  }
};
}  // namespace

TEST_F(MemoryKeys, RedFindsAPairThenBlueTakesItsTurnFromTheKeys) {
  play(true);
  auto [a, b] = aPair();
  turnFromKeys(Side::Red, a);
  turnFromKeys(Side::Red, b);
  ASSERT_TRUE(h.runUntil([this] { return manager().RedPoints == 1; }, 3.f));
  auto [c, d] = aMiss();
  turnFromKeys(Side::Red, c);
  turnFromKeys(Side::Red, d);
  ASSERT_TRUE(h.runUntil([this] { return !ctrl().playerTurn && ctrl().canFlip; }, 8.f));
  auto [e, f] = aPair();
  turnFromKeys(Side::Blue, e);
  turnFromKeys(Side::Blue, f);
  ASSERT_TRUE(h.runUntil([this] { return manager().BluePoints == 1; }, 3.f));
}

TEST_F(MemoryKeys, BluesKeysRestOnRedsTurnAndAgainstTheBot) {
  for (bool players : {true, false}) {
    SCOPED_TRACE(players ? "two players" : "against the bot");
    play(players);
    h.tapKey(mainKey(Side::Blue));
    h.step(2);
    EXPECT_TRUE(faceDown().size() == 18u);
    EXPECT_FALSE(ctrl().firstCard);
  }
}
