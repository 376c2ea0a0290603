// Health, the wreck and the end of a match: the tints, the explosion, one
// win only, the reports, the panel and the way home.
#include "TrafficJamFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct WinTest : TrafficJamFixture {};
}  // namespace

// The tint is looked up by health, so the colour table needs an entry for each value from 0 to 3,
// the wreck's at index 0.
TEST_F(WinTest, HealthNeverLeavesZeroToThreeAndTheTintFollowsIt) {
  startPlaying(true);
  struct Case {
    int damage;
    int health;  // after it
  };
  // The cases run in order on one car, each from the health the last one left: 3 - 1 = 2, then no
  // change, then 2 + 5 held at 3, then 3 - 2 = 1.
  const Case cases[] = {{1, 2}, {0, 2}, {-5, 3}, {2, 1}};
  for (const Case& c : cases) {
    red->TakeDamage(c.damage);
    EXPECT_EQ(red->health, c.health) << c.damage;
    EXPECT_EQ(red->body->tint(), red->colors[static_cast<std::size_t>(c.health)]);
  }
  EXPECT_FALSE(manager->isCompleted);
  red->TakeDamage(7);  // more than is left
  EXPECT_EQ(red->health, 0);
  EXPECT_EQ(red->body->tint(), red->colors[0]);
  EXPECT_TRUE(red->isDead);
}

TEST_F(WinTest, TheLastHeartLostWrecksTheCarAndTheOtherSideWinsOnce) {
  startPlaying(false, 1);
  // Red stands within reach of the traffic car parked below at (0, -2.7), and with a single heart
  // left that one collision is fatal.
  place(*red, {0.5f, -2.4f});
  red->health = 1;
  runFor(0.5);
  parkTraffic({0.f, -2.7f});
  h.step();
  // The wreck happens in the step just taken, so this is the zero point for the panel and menu
  // times checked further down.
  const double won = now();
  EXPECT_TRUE(red->isDead);
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_TRUE(manager->isCallPending("BluePanel"));
  EXPECT_FALSE(manager->isCallPending("RedPanel"));
  EXPECT_EQ(effects("DeathHit"), 1u);
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "reported with the win itself";
  EXPECT_EQ(reports("Event", "Complete"), 1);
  EXPECT_FALSE(red->smoke->isPlaying());

  // Everything stops: the road, the traffic, the sticks, the cars.
  EXPECT_FALSE(road->isMoving);
  EXPECT_FALSE(spawner->isActive);
  for (TrafficCar* car : traffic()) EXPECT_FALSE(car->isMoving);
  EXPECT_FALSE(manager->input1->entity().activeSelf());
  EXPECT_FALSE(manager->input2->entity().activeSelf());
  // The list type is spelled out because players and bot are different classes, so the compiler
  // could not deduce a common base pointer from the braces.
  for (TrafficJamCar* car : std::initializer_list<TrafficJamCar*>{red, blue, bot}) {
    EXPECT_FALSE(car->isActive);
    EXPECT_FALSE(car->smoke->isPlaying());
  }

  // Later hits on either car change nothing, and no second win comes.
  bot->TakeDamage(3);
  // The bot is put right on top of a parked car, so the collision path is tried as well as the
  // direct TakeDamage call above.
  place(*bot, {-2.f, 3.45f});
  parkTraffic({-2.f, 3.45f});
  red->TakeDamage(1);
  runFor(0.3);
  EXPECT_EQ(bot->health, 3);
  EXPECT_FALSE(bot->isDead);
  EXPECT_FALSE(bot->isCollided);
  EXPECT_EQ(effects("DeathHit"), 1u);
  // Asking again for a winner, or naming the other side outright, must not queue a second panel
  // once the match is completed.
  manager->CheckWinStatus();
  manager->Player1Win();
  EXPECT_FALSE(manager->isCallPending("RedPanel"));

  // The panel is due 2 s after the win and the menu 4 s after it, so each is checked 0.02 s early
  // and again when due.
  runTo(won + 1.98);
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  runTo(won + 2.0);
  EXPECT_TRUE(manager->completePanelBlue->activeSelf());
  EXPECT_FALSE(manager->completePanelRed->activeSelf());
  EXPECT_EQ(manager->source->clip(), manager->win);
  EXPECT_FALSE(manager->source->loop()) << "the fanfare plays once";
  runTo(won + 3.98);
  EXPECT_FALSE(inMenu());
  runTo(won + 4.0);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1) << "not a second time from the panel";
  EXPECT_EQ(reports("Interstitial"), 1);
}

TEST_F(WinTest, BlueWreckedGivesRedTheWinAndBothInOneStepStillOnlyOne) {
  startPlaying(true);
  blue->TakeDamage(3);
  EXPECT_TRUE(manager->isCallPending("RedPanel"));
  EXPECT_EQ(effects("DeathHit"), 1u);

  // A second match in the same test; start() fetches the manager and car pointers anew, so nothing
  // from the first match is used below.
  startPlaying(true);
  place(*red, {0.5f, -2.4f});
  place(*blue, {0.5f, 2.4f});
  red->health = 1;
  blue->health = 1;
  // The two traffic cars mirror each other about y = 0, so both players lose their last heart in
  // the same step.
  parkTraffic({0.f, -2.7f});
  parkTraffic({0.f, 2.7f});
  h.step();
  EXPECT_TRUE(manager->isCompleted);
  // The two flags add up as 0 or 1 each, so a sum of 1 means exactly one panel is queued,
  // whichever side it belongs to.
  EXPECT_EQ(manager->isCallPending("RedPanel") + manager->isCallPending("BluePanel"), 1);
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// Uses start() rather than startPlaying(), so back is pressed before the start panel has run its
// length. Leaving counts as an Exit event and must send no Progression report.
TEST_F(WinTest, BackLeavesAtOnceWithAnExitReport) {
  start(true);
  h.pressBack();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
  EXPECT_EQ(reports("Progression"), 0);
}
