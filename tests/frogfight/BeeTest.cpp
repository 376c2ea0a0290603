// Bees: where and when they come, what eating them is worth, and the match's end.
#include "FrogFightFixture.h"
#include "engine/ui/UiText.h"

using namespace duel;
using namespace duel::testing;

namespace {

using Bees = FrogFightTest;

// A bee every 2 to 4 s on a free spot, until every spot holds one; then
// none until one is eaten.
TEST_F(Bees, OneComesEveryTwoToFourSecondsUntilEverySpotIsTaken) {
  start(true);
  const std::size_t spots = spawner->spawnPositions.size();
  std::vector<double> arrivals;
  std::size_t held = 0;
  while (now() < 4.5 * static_cast<double>(spots) && arrivals.size() < spots) {
    h.step();
    const std::size_t n = spawner->GetFilledPositions().size();
    if (n > held) arrivals.push_back(now());
    held = n;
  }
  ASSERT_EQ(arrivals.size(), spots);
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    const double gap = arrivals[i] - (i ? arrivals[i - 1] : 0.0);
    EXPECT_GE(gap, FrogFightBeeSpawner::kMinWait - kFrame) << i;
    EXPECT_LE(gap, FrogFightBeeSpawner::kMaxWait + kFrame) << i;
  }
  runFor(2.0 * FrogFightBeeSpawner::kMaxWait);
  EXPECT_EQ(spawner->GetFilledPositions().size(), spots);
  // Eat one: its spot fills again within a wait.
  spot(3).transform().child(0)->entity().destroy();
  runFor(FrogFightBeeSpawner::kMaxWait + kFrame);
  EXPECT_EQ(spawner->GetFilledPositions().size(), spots);
}

// Each kind of bee scores its own points at once for the eater's side.
TEST_F(Bees, ABeeScoresItsPointsForTheFrogThatEatsIt) {
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    start(true);
    untilPlay();
    FrogFightBee* bee = placeBee(7, kind);  // between red's leaf and leaf 2
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->points, kind + 1);
    runFor(kFrame);
    // Aimed at leaf 2 past the bee's side: the aim slips by, the body does not.
    face(true, besideMiddle(true, 2, 0.45f));
    tapRed();
    settle();
    EXPECT_EQ(sitsOn(true), &leaf(2));
    EXPECT_EQ(manager->RedPoints, kind + 1);
    EXPECT_EQ(manager->BluePoints, 0);
    EXPECT_TRUE(spawner->GetFilledPositions().empty());
    EXPECT_TRUE(h.find("RedPointPop")->activeInHierarchy());
  }
}

// Two frogs on one bee in the same moment: the first scores, the bee is
// gone for both.
TEST_F(Bees, ABeeTouchedByBothFrogsAtOnceIsEatenOnce) {
  start(true);
  untilPlay();
  FrogFightBee* bee = placeBee(4);
  ASSERT_NE(bee, nullptr);
  runFor(kFrame);
  // Both frogs' triggers over it in one step.
  frog(true).transform().setPosition(Vec3(spot(4).transform().position2() + Vec2(0.f, -0.2f), 0.f));
  frog(false).transform().setPosition(Vec3(spot(4).transform().position2() + Vec2(0.f, 0.2f), 0.f));
  runFor(3 * kFrame);
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 1);
}

// A bee carries a side past 10; the win sequence starts once, and bees
// eaten after it score nothing.
TEST_F(Bees, OneBeeCanCarryASidePastTenAndNothingScoresAfterTheWin) {
  start(true);
  untilPlay();
  manager->AddRedPoint(8);
  EXPECT_FALSE(manager->winSequenceStarted());
  placeBee(7, 2);
  runFor(kFrame);
  face(true, besideMiddle(true, 2, 0.45f));
  tapRed();
  settle();
  EXPECT_EQ(manager->RedPoints, 11);
  EXPECT_TRUE(manager->winSequenceStarted());
  EXPECT_EQ(h.find("RedPointsTxt")->get<UiText>()->text, "11");
  // Frogs play on under the panel, but nothing more scores, for either side.
  manager->AddBluePoint(20);
  manager->AddRedPoint(3);
  EXPECT_EQ(manager->RedPoints, 11);
  EXPECT_EQ(manager->BluePoints, 0);
  runFor(2.1);
  EXPECT_TRUE(h.find("RedWinPanel")->activeInHierarchy());
  EXPECT_FALSE(h.find("BlueWinPanel")->activeInHierarchy());
  runFor(3.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

}  // namespace
