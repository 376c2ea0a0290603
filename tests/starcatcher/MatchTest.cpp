// The match around the rockets: the count-down, the stars' and the black
// hole's timetable, points, and the one win.
#include "StarCatcherFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
// Runs whole matches against the scene clock and checks when things happen: play opening, stars,
// the black hole and the win sequence. Timed events are caught by running until a condition holds
// and comparing now() with the game's own constants, give or take about a frame. Rockets are
// parked while a test waits, and placed on a star when it needs a catch. untilStar must start from
// an empty field, or it returns at once with the current time.
struct StarCatcherMatch : StarCatcherFixture {
  // Waits for the next star to appear; the scene time then.
  double untilStar(float maxSeconds) {
    EXPECT_TRUE(runUntil([this] { return !stars().empty(); }, maxSeconds));
    return now();
  }
};
}  // namespace

TEST_F(StarCatcherMatch, PlayOpensAfterTheCountDownAndBluesStickShowsOnlyForASecondPlayer) {
  for (bool pvp : {false, true}) {
    SCOPED_TRACE(pvp ? "two players" : "against the bot");
    start(pvp);
    EXPECT_EQ(blueStick->entity().activeInHierarchy(), pvp);
    EXPECT_TRUE(redStick->entity().activeInHierarchy());
    // The two checks bracket the moment play opens, just before and just after the count-down's
    // end.
    runTo(Level::kCountDownLength - 0.05);
    EXPECT_FALSE(manager->isBattleTime);
    runTo(Level::kCountDownLength + 0.02);
    EXPECT_TRUE(manager->isBattleTime);
    EXPECT_EQ(manager->isPlayervsPlayer, pvp);
  }
}

TEST_F(StarCatcherMatch, TheFirstStarComesAtFiveSecondsAndTheNextTwoToFiveSecondsAfterACatch) {
  start(true);
  parkRockets();
  const double first = untilStar(6.f);
  EXPECT_NEAR(first, StarCatcherStarSpawner::kFirstStarDelay, 0.02);
  ASSERT_EQ(stars().size(), 1u);
  EXPECT_EQ(blue->Star.get(), stars().front()) << "the blue rocket is told of each star";
  // Every star lies well inside the screen, where both can reach it whole.
  for (int catchNo = 0; catchNo < 4; ++catchNo) {
    Entity* s = stars().front();
    const Vec2 vp = cam->worldToViewport(s->transform().position());
    EXPECT_GE(vp.x, StarCatcherStarSpawner::kViewportMin - 1e-4f);
    EXPECT_LE(vp.y, StarCatcherStarSpawner::kViewportMax + 1e-4f);
    // Putting red on the star's own position makes the catch certain wherever the star came up;
    // two steps let the contact be noticed and scored.
    place(red, s->transform().position2());
    h.step(2);
    EXPECT_TRUE(stars().empty());
    EXPECT_EQ(manager->RedPoints, catchNo + 1);
    // Read after both steps, so it can be slightly later than the catch itself; the slack on the
    // lower bound below covers the shortened gap.
    const double caught = now();
    const double next = untilStar(6.f);
    EXPECT_GE(next - caught, StarCatcherStarSpawner::kNextStarMin - 0.02);
    EXPECT_LE(next - caught, StarCatcherStarSpawner::kNextStarMax + 0.02);
    parkRockets();
  }
}

TEST_F(StarCatcherMatch, EachCatchScoresForTheSideThatMadeItWithTheStarsChime) {
  start(true);
  untilBattle();
  // One catch for red and two for blue give unequal totals, so points credited to the wrong side
  // would show.
  for (bool redCatches : {true, false, false}) {
    // Clears the centre first, or the rocket that made the last catch would still be near the spot
    // where the next star is put.
    parkRockets();
    Entity* s = starAt({0.f, 0.f});
    ASSERT_NE(s, nullptr);
    place(redCatches ? red : blue, {0.f, 0.1f});
    h.step(2);
    EXPECT_TRUE(manager->StarSound->isPlaying());
  }
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 2);
  EXPECT_EQ(manager->RedPointsTxt->text, "1");
  EXPECT_EQ(manager->BluePointsTxt->text, "2");
}

TEST_F(StarCatcherMatch, TheBlackHoleOpensAtTenSecondsForSevenAndAHalfThenEveryTenToFifteen) {
  start(true);
  parkRockets();
  ASSERT_TRUE(runUntil([this] { return holes->isOpen(); }, 11.f));
  EXPECT_NEAR(now(), StarCatcherBlackholeManager::kFirstOpening, 0.02);
  EXPECT_TRUE(manager->BlackholeSound->isPlaying());
  const Vec2 vp = cam->worldToViewport(holes->blackholeObj->transform().position());
  // The smaller coordinate is held against the lower bound and the larger against the upper, which
  // covers both axes with two checks.
  EXPECT_GE(std::min(vp.x, vp.y), StarCatcherBlackholeManager::kViewportMin - 1e-4f);
  EXPECT_LE(std::max(vp.x, vp.y), StarCatcherBlackholeManager::kViewportMax + 1e-4f);
  const double opened = now();
  // Each time limit is a little longer than the longest wait allowed, here 8 s for an opening of
  // 7.5 s, so a late change fails on its measured time.
  ASSERT_TRUE(runUntil([this] { return !holes->isOpen(); }, 8.f));
  EXPECT_NEAR(now() - opened, StarCatcherBlackholeManager::kOpenFor, 0.02);
  EXPECT_FALSE(manager->BlackholeSound->isPlaying());
  const double closed = now();
  ASSERT_TRUE(runUntil([this] { return holes->isOpen(); }, 16.f));
  EXPECT_GE(now() - closed, StarCatcherBlackholeManager::kNextOpeningMin - 0.02);
  EXPECT_LE(now() - closed, StarCatcherBlackholeManager::kNextOpeningMax + 0.02);
}

TEST_F(StarCatcherMatch, TheSeventhStarWinsStopsTheLoopsAndEndsInTheMenu) {
  start(false);
  untilBattle();
  // One point short, so the single catch below decides the match.
  manager->RedPoints = StarCatcherManager::kWinPoints - 1;
  push(true, {0.f, 1.f});  // red's engine running
  ASSERT_TRUE(manager->RocketSound->isPlaying());
  // The bot starts its engine later than play opens; the extra half second takes the clock past
  // its delay.
  runFor(0.5);
  ASSERT_TRUE(manager->AiRocketSound->isPlaying()) << "the bot flies from 3 s";
  // Opens the hole now instead of waiting for its timetable, so all three loops are running when
  // the win has to silence them.
  holes->EnableWithWait();
  ASSERT_TRUE(manager->BlackholeSound->isPlaying());
  // The star is brought to red, a touch ahead of it, because red is already moving under the held
  // stick.
  Entity* s = starAt(red->transform().position2() + Vec2(0.f, 0.1f));
  ASSERT_NE(s, nullptr);
  h.step(2);
  const double won = now();
  EXPECT_EQ(manager->RedPoints, StarCatcherManager::kWinPoints);
  EXPECT_FALSE(manager->isBattleTime);
  for (const Ref<AudioSource>& loop : {manager->RocketSound, manager->AiRocketSound, manager->BlackholeSound})
    EXPECT_FALSE(loop->isPlaying());
  // The stick is still held from here on, which is what gives the later check on red's engine
  // sound its meaning.
  runTo(won + StarCatcherManager::kWinPanelWait - 0.05);
  EXPECT_FALSE(manager->RedWinPanel->activeSelf());
  runTo(won + StarCatcherManager::kWinPanelWait + 0.05);
  EXPECT_TRUE(manager->RedWinPanel->activeSelf());
  EXPECT_FALSE(manager->BlueWinPanel->activeSelf());
  EXPECT_FALSE(manager->RocketSound->isPlaying()) << "no control runs after the win, the stick held or not";
  runTo(won + StarCatcherManager::kWinPanelWait + 3.1);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}
