// Blue's bot: its pauses, its memory at the three difficulties, its turns
// after a pair and after the last pair, and a board that stays closed to red
// while it plays.
#include <map>
#include <set>

#include "MemoryMatchFixture.h"

using namespace duel;
using namespace duel::memorymatch;
using duel::testing::MemoryMatchFixture;

namespace {

struct MemoryBot : MemoryMatchFixture {
  // Takes pairs off the table as if they had been found, keeping `keep` pairs.
  void removePairsKeeping(int keep) {
    std::set<int> faces;
    for (MemoryMatchCard* c : cards()) faces.insert(c->face);
    int toRemove = static_cast<int>(faces.size()) - keep;
    for (int face : faces) {
      if (toRemove-- <= 0) break;
      for (MemoryMatchCard* c : cards())
        if (c->face == face) {
          c->isFlipped = true;
          c->entity().setActive(false);
        }
      ctrl().matchedCounter += 1;
    }
  }
  // Puts one card of every face into the bot's memory, as if all had been seen.
  void rememberOneOfEach() {
    for (MemoryMatchCard* c : cards())
      if (!c->isFlipped && !ctrl().knownCards.contains(c->face)) ctrl().knownCards[c->face] = c;
  }
  // Red turns two different cards over: the turn goes to the bot.
  void redMisses() {
    auto [a, b] = aMiss();
    ASSERT_NE(a, nullptr);
    turnTwo(a, b);
    ASSERT_TRUE(h.runUntil([this] { return !ctrl().playerTurn; }, 3.f));
  }
  int faceUp() {
    int n = 0;
    for (MemoryMatchCard* c : cards()) n += c->isFlipped && c->entity().activeSelf();
    return n;
  }
};

}  // namespace

TEST_F(MemoryBot, TheBotTakesASecondBeforeEachCardAndRedCannotTouchMeanwhile) {
  play(false, 1);
  redMisses();
  const double t0 = now();  // the board is closed again in the same frame the turn passed
  EXPECT_FALSE(ctrl().canFlip);
  EXPECT_TRUE(ctrl().botTurnRunning());
  runTo(t0 + 0.5);
  tap(faceDown().front());
  runTo(t0 + 1.0 - 0.03);
  EXPECT_EQ(faceUp(), 0);
  runTo(t0 + 1.0 + 0.02);
  EXPECT_EQ(faceUp(), 1);
  runTo(t0 + 2.0 - 0.03);
  EXPECT_EQ(faceUp(), 1);
  runTo(t0 + 2.0 + 0.02);
  EXPECT_EQ(faceUp(), 2);
  EXPECT_TRUE(ctrl().checkRunning());
}

TEST_F(MemoryBot, HardFindsARememberedPartnerEveryTimeItTurnsTheOtherCardFirst) {
  int chances = 0, found = 0, firstWasRemembered = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    play(false, 2, seed);
    redMisses();
    rememberOneOfEach();
    ASSERT_TRUE(h.runUntil([this] { return ctrl().firstCard && ctrl().firstCard->entity().activeSelf() &&
                                           ctrl().firstCard->isFlipped && !ctrl().playerTurn; }, 2.f));
    MemoryMatchCard* first = ctrl().firstCard.get();
    ASSERT_TRUE(h.runUntil([this] { return static_cast<bool>(ctrl().secondCard); }, 2.f));
    if (ctrl().knownCards[first->face] == first) {
      ++firstWasRemembered;  // the memory holds only that card: no partner to recall
      continue;
    }
    ++chances;
    found += ctrl().secondCard->face == first->face;
  }
  EXPECT_GT(chances, 3);
  EXPECT_GT(firstWasRemembered, 0);
  EXPECT_EQ(found, chances);
}

TEST_F(MemoryBot, APairKeepsTheTurnAndTheNextBotTurnStartsAtOnceWithTheBoardStayingClosed) {
  bool seen = false;
  for (std::uint64_t seed = 1; seed <= 30 && !seen; ++seed) {
    play(false, 2, seed);
    redMisses();
    rememberOneOfEach();
    ASSERT_TRUE(h.runUntil([this] { return ctrl().matchedCounter == 1 || ctrl().playerTurn; }, 6.f));
    if (ctrl().matchedCounter != 1) continue;
    seen = true;
    // The pair was judged this frame: the bot plays on at once.
    EXPECT_EQ(manager().BluePoints, 1);
    EXPECT_FALSE(ctrl().playerTurn);
    EXPECT_TRUE(ctrl().botTurnRunning());
    const double t0 = now();
    // The pair lands off the table 2.35 s later, in the middle of the bot's
    // next check: the board must not open to red's fingers then.
    for (double t = t0 + 0.1; t < t0 + 3.5; t += 0.1) {
      runTo(t);
      ASSERT_FALSE(ctrl().canFlip) << "the board opened " << (t - t0) << " s after the bot's pair";
      if (t > t0 + 2.4 && t < t0 + 2.6) {
        MemoryMatchCard* c = faceDown().front();
        tap(c);
        EXPECT_FALSE(c->isFlipped) << "a red touch joined the bot's turn";
      }
    }
  }
  EXPECT_TRUE(seen);
}

TEST_F(MemoryBot, AfterTheBotFindsTheLastPairNoFurtherTurnStartsAndBlueWins) {
  bool seen = false;
  for (std::uint64_t seed = 1; seed <= 30 && !seen; ++seed) {
    play(false, 2, seed);
    removePairsKeeping(2);
    redMisses();
    // With four cards left and all of them seen, the hard bot soon clears the table.
    ASSERT_TRUE(h.runUntil([this] { return ctrl().allPairsFound() || ctrl().playerTurn; }, 12.f));
    if (ctrl().playerTurn) continue;
    seen = true;
    EXPECT_FALSE(ctrl().botTurnRunning());
    EXPECT_TRUE(manager().winSequenceStarted());
    h.run(4.f);
    EXPECT_FALSE(ctrl().botTurnRunning());
    EXPECT_FALSE(ctrl().firstCard);
    EXPECT_TRUE(manager().BlueWinPanel->activeSelf());
  }
  EXPECT_TRUE(seen);
}

TEST_F(MemoryBot, ABotTurnWithNothingLeftFaceDownTurnsNothing) {
  play(false, 0);
  removePairsKeeping(0);
  EXPECT_EQ(ctrl().GetCardToFlip(1.f), nullptr);
  ctrl().playerTurn = false;
  ctrl().runSequence(ctrl().AITurn());
  h.run(3.5f);
  EXPECT_FALSE(ctrl().firstCard);
}

// The memory table at work: whole matches in game time against a red player
// who keeps every other card it sees in mind. The bot's share of the pairs
// and its pairs per turn grow with its memory chance (0.45, 0.65, 1.0).
TEST_F(MemoryBot, AStrongerMemoryFindsMorePairsPerTurnAgainstAnOrdinaryRed) {
  constexpr int kRedMemory = 50;  // percent of the cards seen that red remembers
  constexpr int kMatches = 6;
  float pairsPerTurn[3] = {0, 0, 0};
  float share[3] = {0, 0, 0};
  int wins[3] = {0, 0, 0};
  for (int d = 0; d < 3; ++d) {
    int bluePairs = 0, blueTurns = 0, allPairs = 0;
    for (int m = 0; m < kMatches; ++m) {
      play(false, d, 1000 + static_cast<std::uint64_t>(m));
      h.frameTime = 1.f / 20.f;  // coarse frames: the bot's pauses are whole tenths of a second
      MemoryMatchController& c = ctrl();
      MemoryMatchManager& mm = manager();
      std::map<MemoryMatchCard*, bool> seenByRed;
      auto remembered = [&](MemoryMatchCard* x) { return seenByRed.contains(x) && seenByRed[x]; };
      bool wasBlue = false;
      while (!mm.winSequenceStarted()) {
        std::vector<MemoryMatchCard*> down;
        for (const Ref<MemoryMatchCard>& card : c.cards) {
          if (card->isFlipped && !seenByRed.contains(card.get()))
            seenByRed[card.get()] = Rand::range(0, 100) < kRedMemory;
          if (!card->isFlipped) down.push_back(card.get());
        }
        if (!c.playerTurn && !wasBlue) ++blueTurns;
        wasBlue = !c.playerTurn;
        if (c.playerTurn && c.canFlip && !c.firstCard) {
          // Red: a known pair if it has one, else a new card and its partner if seen.
          MemoryMatchCard *a = nullptr, *b = nullptr;
          for (MemoryMatchCard* x : down)
            for (MemoryMatchCard* y : down)
              if (!a && x != y && x->face == y->face && remembered(x) && remembered(y)) a = x, b = y;
          if (!a) {
            std::vector<MemoryMatchCard*> fresh;
            for (MemoryMatchCard* x : down)
              if (!remembered(x)) fresh.push_back(x);
            if (fresh.empty()) fresh = down;
            a = fresh[static_cast<std::size_t>(Rand::range(0, static_cast<int>(fresh.size())))];
            for (MemoryMatchCard* y : down)
              if (y != a && y->face == a->face && remembered(y)) b = y;
            if (!b) {
              for (MemoryMatchCard* y : fresh)
                if (y != a) b = y;
              if (!b)
                for (MemoryMatchCard* y : down)
                  if (y != a) b = y;
            }
          }
          tap(a);
          tap(b);
        }
        h.step();
        ASSERT_LT(now(), 600.0) << "the match never ended";
      }
      bluePairs += manager().BluePoints;
      allPairs += manager().RedPoints + manager().BluePoints;
      wins[d] += manager().BluePoints > manager().RedPoints;
    }
    pairsPerTurn[d] = static_cast<float>(bluePairs) / std::max(1, blueTurns);
    share[d] = static_cast<float>(bluePairs) / allPairs;
    std::printf("memory %.2f: %.2f pairs per bot turn, %.0f%% of the pairs, %d of %d matches won\n",
                MemoryMatchController::kMemoryChance[d], pairsPerTurn[d], 100.f * share[d], wins[d], kMatches);
  }
  EXPECT_LT(pairsPerTurn[0], pairsPerTurn[1]);
  EXPECT_LT(pairsPerTurn[0], pairsPerTurn[2]);
  EXPECT_LT(share[0], share[2]);
}

TEST_F(MemoryBot, AgainstTheBotBluesBannerFacesRedTheOnlyPlayer) {
  open(false);
  EXPECT_FLOAT_EQ(ctrl().BlueTurnImg->entity().transform().localEuler().z, 0.f);
  open(true);
  EXPECT_NEAR(std::abs(ctrl().BlueTurnImg->entity().transform().localEuler().z), 180.f, 1e-3f);
}
