#include "MoneyGrabberFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
using MoneyBot = MoneyGrabberFixture;
}  // namespace

// The bot takes the oldest piece it has not taken before, grips its top
// middle and hauls it into its own tray; the arm comes free once it scores.
TEST_F(MoneyBot, TheBotHaulsTheOldestPieceHomeAndFreesItsArm) {
  startQuiet(false, 2);
  Ref<Money> first = place(false, {-1.f, 0.f});
  Ref<Money> second = place(false, {1.f, 0.f});
  bot->time = bot->targetTime;  // its next attempt is now
  h.step();
  ASSERT_EQ(first->grabs.size(), 1u);
  EXPECT_EQ(first->grabs[0]->id, MoneyGrabber::kBotFinger);
  EXPECT_TRUE(first->isDragging);
  EXPECT_TRUE(second->grabs.empty());
  EXPECT_TRUE(first->grabs[0]->showsBlueHand());
  runUntil([&] { return !inPlay(first); }, 3.f);
  EXPECT_FALSE(inPlay(first));
  EXPECT_EQ(manager->player2Score, 1);
  h.step();
  // The haul ends with the piece: no arm stays out holding nothing.
  bool secondHeld = second && !second->grabs.empty();
  EXPECT_EQ(freeArms(bot->grabbers), static_cast<int>(bot->grabbers.size()) - (secondHeld ? 1 : 0));
}

// The bot also takes a piece a human holds alone, and a coin pulled by both
// sits midway between the finger and the bot's tray.
TEST_F(MoneyBot, TheBotTakesAPieceAHumanHoldsAndTheCoinSitsMidway) {
  startQuiet(false, 2);
  Ref<Money> coin = place(false, {0.f, 0.f});
  h.pressWorld(1, {0.f, 0.f});
  h.step();
  h.moveWorld(1, {0.f, -2.f});
  bot->time = bot->targetTime;
  h.step(5);
  ASSERT_EQ(coin->grabs.size(), 2u);
  const MoneyGrabber* human = armOf(1);
  ASSERT_NE(human, nullptr);
  const Vec2 mid = 0.5f * (Vec2(human->currentPos) + blueTray());
  EXPECT_NEAR(at(*coin).x, mid.x, 1e-3f);
  EXPECT_NEAR(at(*coin).y, mid.y, 1e-3f);
}

// A tear frees the bot's arm while the torn halves still fly; the bot may
// hand that arm to the next piece at once. The haul of the torn note then
// ends without touching the arm, which keeps hauling its new piece.
TEST_F(MoneyBot, AHaulThatOutlivesItsNoteNeverResetsAnArmHandedOn) {
  startQuiet(false, 2);
  bot->grabbers.resize(1);  // one arm, so the next haul must reuse it
  Ref<Money> note = place(true, {0.f, 1.f});
  bot->time = bot->targetTime;
  h.step();
  ASSERT_EQ(note->grabs.size(), 1u);
  MoneyGrabber* arm = bot->grabbers[0].get();
  // A finger far down the table tears the note at once.
  h.pressWorld(1, at(*note));
  h.step();
  h.moveWorld(1, {0.f, -4.5f});
  runUntil([&] { return note->isTorn(); }, 1.f);
  ASSERT_TRUE(note->isTorn());
  EXPECT_FALSE(arm->entity().activeSelf());
  Ref<Money> coin = place(false, {-1.f, 0.f});
  bot->time = bot->targetTime;
  h.step();
  ASSERT_EQ(coin->grabs.size(), 1u);
  ASSERT_EQ(arm->money.get(), coin.get());
  // A second finger holds the coin back, so it is still in play when the note goes.
  h.pressWorld(2, at(*coin));
  h.step();
  ASSERT_EQ(coin->grabs.size(), 2u);
  runUntil([&] { return !note; }, 1.5f);
  EXPECT_FALSE(note);
  h.step();
  EXPECT_TRUE(arm->entity().activeSelf());
  EXPECT_EQ(arm->id, MoneyGrabber::kBotFinger);
  EXPECT_EQ(coin->grabs.size(), 2u);
  // Let go, and the bot has it home.
  h.release(2);
  runUntil([&] { return !inPlay(coin); }, 3.f);
  EXPECT_EQ(manager->player2Score, 1);
}

// The bot's pace: how long a fresh piece lies before the bot takes it,
// measured over a few seeded pieces at each strength. The table's waits and
// chances to skip make Easy the slowest and Hard the quickest; a strength
// outside the table never tries.
TEST_F(MoneyBot, ItsDifficultySetsHowSoonItTakesAPiece) {
  auto meanReaction = [&](int difficulty) {
    startQuiet(false, difficulty);
    double total = 0.0;
    constexpr int kPieces = 8;
    for (int i = 0; i < kPieces; ++i) {
      Ref<Money> coin = place(false, {0.f, 0.f});
      const double placed = now();
      runUntil([&] { return coin && !coin->grabs.empty(); }, 10.f);
      total += now() - placed;
      runUntil([&] { return !inPlay(coin); }, 3.f);
    }
    return total / kPieces;
  };
  const double easy = meanReaction(0), medium = meanReaction(1), hard = meanReaction(2);
  RecordProperty("EasyReaction", std::to_string(easy));
  RecordProperty("MediumReaction", std::to_string(medium));
  RecordProperty("HardReaction", std::to_string(hard));
  EXPECT_GT(easy, medium);
  EXPECT_GT(medium, hard);
  EXPECT_LT(hard, 1.3);

  startQuiet(false, 1);
  bot->difficulty = static_cast<Difficulty>(7);
  Ref<Money> coin = place(false, {0.f, 0.f});
  runFor(6.0);
  EXPECT_TRUE(coin->grabs.empty());
}

// With two humans the bot's object is off and it never plays.
TEST_F(MoneyBot, WithTwoHumansTheBotIsOff) {
  startPlaying(true);
  EXPECT_FALSE(bot->isActive);
  EXPECT_FALSE(bot->entity().activeInHierarchy());
  startPlaying(false, 0);
  EXPECT_TRUE(bot->isActive);
  EXPECT_EQ(bot->difficulty, Difficulty::Easy);
}
