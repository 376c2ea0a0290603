// The match around the driving: what the start panel opens, the traffic's
// timing, the road's scrolling and the mode's cars.
#include "TrafficJamFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
// Plays a match through scene time and reads the road, the spawner, the cars and the manager on
// either side of an event. Tests that look at the start panel or the mode begin with start; those
// that need the traffic or the road already running begin with startPlaying. The spawner's timers
// and waits are read to know when a car is due, and overwritten to bring one on at once or hold it
// back. A car's half is told by the sign of its y: below 0 is red's, above 0 blue's.
struct FlowTest : TrafficJamFixture {};
}  // namespace

TEST_F(FlowTest, ClosingTheStartPanelStartsTheRoadTheExhaustsAndTheEngines) {
  start(false, 1);
  // Sampled 0.05 s before the panel ends and again at kPlayOn, so the checks catch the switch
  // itself and not just the final state.
  runTo(StartPanel::kLength - 0.05);
  EXPECT_FALSE(road->isMoving);
  EXPECT_FALSE(spawner->isActive);
  EXPECT_FALSE(red->smoke->isPlaying());
  EXPECT_FALSE(manager->source->isPlaying());
  EXPECT_FALSE(bot->isActive);
  runTo(kPlayOn);
  EXPECT_TRUE(road->isMoving);
  EXPECT_TRUE(spawner->isActive);
  EXPECT_TRUE(bot->isActive);
  EXPECT_TRUE(red->smoke->isPlaying());
  EXPECT_TRUE(bot->smoke->isPlaying());
  EXPECT_FALSE(blue->smoke->isPlaying()) << "the second player's car is not in this match";
  EXPECT_TRUE(manager->source->isPlaying());
  EXPECT_TRUE(manager->source->loop());
  EXPECT_EQ(manager->source->clip(), manager->carSound);
  EXPECT_FALSE(manager->scoreText1->entity().activeSelf()) << "no points in this game";
}

// The first car of each half comes its scene-given wait after the start
// panel closes, not after the scene starts.
TEST_F(FlowTest, TheFirstTrafficComesAfterTheStartPanelCloses) {
  start(true);
  const double open = StartPanel::kLength;
  // Both waits are copied before any car comes, because the spawner replaces a wait with the next
  // gap once it is used.
  const float firstRed = spawner->timeToSpawnP1, firstBlue = spawner->timeToSpawnP2;
  // With so short a wait, a timer counting from the scene's start would bring a car while the
  // panel is still up, and the empty check below would fail.
  ASSERT_LT(firstRed, open) << "the test needs a first wait shorter than the panel";
  runTo(open + firstRed - 0.05);
  EXPECT_TRUE(traffic().empty());
  runTo(open + firstRed + 0.02);
  ASSERT_EQ(traffic().size(), 1u);
  EXPECT_LT(traffic()[0]->transform().position().y, 0.f) << "in red's half";
  EXPECT_LT(traffic()[0]->transform().position().x, -halfWidth()) << "it comes in from beyond the left edge";
  runTo(open + firstBlue + 0.02);
  // Counts on blue's first wait being the longer one and on red's first car still being on the
  // road.
  ASSERT_EQ(traffic().size(), 2u);
  EXPECT_GT(traffic()[1]->transform().position().y, 0.f) << "in blue's half";
  EXPECT_LT(traffic()[1]->transform().position().x, -halfWidth());
  for (TrafficCar* car : traffic()) EXPECT_TRUE(car->isMoving);
}

TEST_F(FlowTest, AfterTheFirstEachHalfGetsACarEveryTenToThirteenWholeSeconds) {
  startPlaying(true);
  runFor(3.0);  // both first cars are out
  // Indexed by the gap itself, so 14 slots make 13 a valid index; the range asserts below run
  // before the index is used.
  std::vector<int> seen(14, 0);
  for (int i = 0; i < 60; ++i) {
    for (float* next : {&spawner->timeToSpawnP1, &spawner->timeToSpawnP2}) {
      const float gap = *next;
      EXPECT_EQ(gap, std::round(gap));
      ASSERT_GE(gap, 10.f);
      ASSERT_LE(gap, 13.f);
      ++seen[static_cast<int>(gap)];
    }
    // Putting both timers at their targets makes the next step spawn in both halves and draw new
    // gaps: 60 rounds check 120 gaps without playing them out.
    spawner->time1 = spawner->timeToSpawnP1;
    spawner->time2 = spawner->timeToSpawnP2;
    h.step();
  }
  for (int gap = 10; gap <= 13; ++gap) EXPECT_GT(seen[gap], 0) << gap << " s never came up";
  // And one gap played out in game time.
  spawner->time1 = 0.f;
  spawner->timeToSpawnP1 = 11.f;
  // From -100 the timer cannot reach a gap of 10 s or more in this 11 s run, so the last car in
  // the list must be red's.
  spawner->time2 = -100.f;  // blue's half keeps still meanwhile
  runFor(10.98);
  EXPECT_GT(spawner->time1, 10.9f) << "nothing new before the gap is over";
  runFor(0.04);
  EXPECT_LT(spawner->time1, 0.1f);
  ASSERT_FALSE(spawner->carList.empty());
  EXPECT_LT(spawner->carList.back()->transform().position().y, 0.f) << "the new car is in red's half";
}

TEST_F(FlowTest, TrafficCrossesToTheRightAndIsGoneBeyondTheRightEdge) {
  startPlaying(true);
  TrafficCar* car = parkTraffic({0.f, -3.45f});
  car->isMoving = true;
  const float x0 = car->transform().position().x;
  runFor(0.5);
  EXPECT_NEAR(car->transform().position().x - x0, car->speed * 0.5f, 0.02f);
  const float gone = car->XRange;
  EXPECT_GT(gone, halfWidth() + 0.6f) << "off the screen, tail and all";
  EXPECT_LT(gone, halfWidth() + 2.f) << "and gone soon after";
  // The Ref turns false when the car is destroyed; the raw pointer must not be used after that,
  // which is why XRange is read beforehand.
  Ref<TrafficCar> ref(car);
  ASSERT_TRUE(runUntil([&] { return !ref; }, 10.f));
  for (const Ref<TrafficCar>& c : spawner->carList) EXPECT_TRUE(c) << "a car gone is off the list";
}

// The road halves slide their texture windows opposite ways (the upper half
// lies turned half round, so both stream right on the screen); the middle
// line runs right and jumps back by its dash period.
TEST_F(FlowTest, TheRoadScrollsWithinItsDoubledTexture) {
  startPlaying(true);
  // References, not copies: region shows the current window after each step, while up0 and down0
  // keep the starting one.
  const Sprite& down = *road->grassDown.sprite;
  const Sprite& up = *road->grassUp.sprite;
  EXPECT_EQ(road->grassUp.sprite->texture, road->grassDown.sprite->texture);
  EXPECT_NEAR(up.texture->width(), 2.f * road->grassUp.patternPx, 1.f) << "the pattern twice side by side";
  const float up0 = up.region.x, down0 = down.region.x;
  float lastLine = road->roadLine->transform().localPosition().x;
  bool jumped = false;
  for (int i = 0; i < 120; ++i) {
    h.step();
    for (const Sprite* s : {&up, &down}) {
      ASSERT_GE(s->region.x, 0.f);
      ASSERT_LE(s->region.x + s->region.z, static_cast<float>(s->texture->width()) + 0.5f)
          << "the window never leaves the texture, where sampling would clamp";
    }
    const float line = road->roadLine->transform().localPosition().x;
    ASSERT_LT(line, TrafficJamRoad::kLinePeriod);
    // The line only moves right between jumps, so an x smaller than the last frame's means it has
    // wrapped.
    if (line < lastLine) jumped = true;
    lastLine = line;
  }
  EXPECT_TRUE(jumped);
  const float step = road->grassSpeed * 2.f * road->grassUp.patternPx;  // two seconds of sliding, in pixels
  // Only the remainder within one pattern is compared, as the window may have wrapped. The four
  // added patterns keep fmod's argument positive without changing the remainder: with a 100 px
  // pattern, a slide of 250 px seen as 50 gives 450, and both leave 50.
  EXPECT_NEAR(std::fmod(up.region.x - up0 + 4.f * road->grassUp.patternPx, road->grassUp.patternPx),
              std::fmod(step, road->grassUp.patternPx), 1.f);
  // The operands are swapped because this window slides towards smaller x.
  EXPECT_NEAR(std::fmod(down0 - down.region.x + 4.f * road->grassDown.patternPx, road->grassDown.patternPx),
              std::fmod(step, road->grassDown.patternPx), 1.f);
  EXPECT_FLOAT_EQ(road->roadLine->transform().position().y, 0.f) << "the middle line is world y 0";
}

TEST_F(FlowTest, TheModeDecidesWhichBlueCarDrivesAndWhoseHeartsShow) {
  start(false, 2);
  EXPECT_TRUE(bot->entity().activeSelf());
  EXPECT_FALSE(blue->entity().activeSelf());
  EXPECT_FALSE(manager->input2->entity().activeSelf()) << "no blue stick against the bot";
  EXPECT_EQ(bot->difficulty, Difficulty::Hard);
  auto* hearts = h.find("BlueHearts")->get<TrafficHealthBar>();
  EXPECT_EQ(hearts->car(), bot);
  start(true);
  EXPECT_TRUE(blue->entity().activeSelf());
  EXPECT_FALSE(bot->entity().activeSelf());
  EXPECT_TRUE(manager->input2->entity().activeSelf());
  // Looked up again, since hearts was taken from the match before this start.
  EXPECT_EQ(h.find("BlueHearts")->get<TrafficHealthBar>()->car(), blue);
}
