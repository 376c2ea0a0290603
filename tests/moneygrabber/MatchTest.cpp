#include "MoneyGrabberFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct MoneyMatch : MoneyGrabberFixture {
  // Drags a fresh coin from the middle into a tray with finger `finger`.
  void scoreCoin(int finger, Vec2 tray) {
    Ref<Money> coin = place(false, {0.f, 0.f});
    h.pressWorld(finger, {0.f, 0.f});
    h.step();
    drag(finger, {0.f, 0.f}, tray, 0.3f);
    runUntil([&] { return !inPlay(coin); }, 2.f);
    h.releaseWorld(finger, tray);
    h.step();
  }
};

}  // namespace

// The first piece lies 4 s after the scene starts, then one every 3 s; the
// table holds five at most, and a sixth comes 3 s after one has gone.
TEST_F(MoneyMatch, MoneyComesEveryThreeSecondsAndNeverMoreThanFive) {
  start(true);
  runTo(4.0 - 0.05);
  EXPECT_EQ(onTable(), 0);
  runTo(4.0 + 0.05);
  EXPECT_EQ(onTable(), 1);
  runTo(7.0 + 0.05);
  EXPECT_EQ(onTable(), 2);
  runTo(20.0);
  EXPECT_EQ(onTable(), 5);
  runTo(30.0);
  EXPECT_EQ(onTable(), 5);
  // One scores; the next comes three seconds later.
  Ref<Money> piece = spawner->moneySpawns.front();
  piece->transform().setPosition(Vec3(redTray(), 0.f));
  runUntil([&] { return !inPlay(piece); }, 1.f);
  const double gone = now();
  EXPECT_EQ(onTable(), 4);
  runTo(gone + 3.0 - 0.1);
  EXPECT_EQ(onTable(), 4);
  runTo(gone + 3.0 + 0.1);
  EXPECT_EQ(onTable(), 5);
}

// Over many placings about four in five are coins, each spawn with a
// sparkle where it lands.
TEST_F(MoneyMatch, FourPiecesInFiveAreCoins) {
  startQuiet(true);
  int coins = 0;
  constexpr int kSpawns = 200;
  for (int i = 0; i < kSpawns; ++i) {
    spawner->SpawnMoney();
    const Ref<Money> m = spawner->moneySpawns.back();
    if (!m->isCash) ++coins;
    const Vec2 p = at(*m) - spawner->transform().position2();
    EXPECT_TRUE(p.x >= -2.f && p.x <= 1.f && p.y >= -1.1f && p.y <= 1.9f);
    m->entity().destroy();
    spawner->moneySpawns.pop_back();
  }
  runFor(MoneySpawner::kParticleSeconds + 0.1);
  EXPECT_NEAR(coins / static_cast<double>(kSpawns), 0.8, 0.07);
  EXPECT_FALSE(spawner->particles.front()->entity().activeSelf());
  spawner->SpawnMoney();
  EXPECT_TRUE(spawner->particles.front()->entity().activeSelf());
}

// Red is checked first and wins once: spawning and the fingers stop, the
// panel comes 2 s later and the menu 2 s after that. Money that still
// reaches a tray changes the score but starts no second win.
TEST_F(MoneyMatch, TheFirstToMaxScoreWinsOnceAndTheTableStops) {
  startQuiet(false, 0);
  bot->isActive = false;
  manager->player1Score = manager->maxScore - 1;
  manager->player2Score = manager->maxScore - 1;
  scoreCoin(1, redTray());
  const double won = now();
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_EQ(manager->player1Score, manager->maxScore);
  EXPECT_FALSE(spawner->isSpawing);
  EXPECT_FALSE(input->entity().activeSelf());
  // A piece pushed into blue's tray afterwards counts, and wins nothing.
  Ref<Money> late = place(false, blueTray());
  runUntil([&] { return !inPlay(late); }, 1.f);
  EXPECT_EQ(manager->player2Score, manager->maxScore);
  EXPECT_EQ(manager->scoreText2->text, std::to_string(manager->maxScore));
  runTo(won + StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  EXPECT_EQ(reports("Event", "Complete"), 1);
  runTo(won + StartPanelManager::kPanelDelay + StartPanelManager::kHomeDelay + 0.1);
  EXPECT_TRUE(inMenu());
}

TEST_F(MoneyMatch, BackLeavesAtOnceWithTheExitReport) {
  startPlaying(true);
  h.pressBack();
  h.step();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}

// Both sides grab and score from the keyboard alone: the main key grabs the
// piece nearest the side's tray, the direction keys haul it home.
TEST_F(MoneyMatch, EachSideScoresFromTheKeyboardAlone) {
  startQuiet(true);
  Ref<Money> redCoin = place(false, {-1.f, -0.5f});
  Ref<Money> blueCoin = place(false, {1.f, 0.5f});
  h.pressKey(Key::Space);
  h.pressKey(Key::S);
  h.pressKey(Key::Enter);
  h.pressKey(Key::Up);
  runUntil([&] { return !inPlay(redCoin) && !inPlay(blueCoin); }, 3.f);
  h.releaseKey(Key::Space);
  h.releaseKey(Key::S);
  h.releaseKey(Key::Enter);
  h.releaseKey(Key::Up);
  h.step(2);
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player2Score, 1);
}

// On every screen the trays and the grid of places lie on the screen, and
// the trays keep clear of the score texts and the back button.
TEST_F(MoneyMatch, ScreensOfAnyShape) {
  for (const ScreenShape& shape : everyScreenAnd()) {
    SCOPED_TRACE(shape.name);
    startPlaying(true, 1, {.screen = shape.size});
    Camera* cam = Camera::main(h.scene());
    ASSERT_NE(cam, nullptr);
    const float half = cam->halfWidth();
    const Vec2 grid = spawner->transform().position2();
    EXPECT_LT(grid.x + 1.f + 0.7f, half);  // a note on the right-hand column
    EXPECT_GT(grid.x - 2.f - 0.7f, -half);
    for (const Ref<Entity>& tray : {manager->redTarget, manager->blueTarget}) {
      const Vec2 c = tray->transform().position2();
      EXPECT_LT(std::abs(c.y) + 0.7f, cam->size);
      const Vec2 lo = h.worldToScreen(Vec3(c - Vec2(1.25f, 0.65f), 0.f));
      const Vec2 hi = h.worldToScreen(Vec3(c + Vec2(1.25f, 0.65f), 0.f));
      for (const char* name : {"BackButton"}) {
        const Vec4 r = h.find(name)->get<RectLayout>()->screenRect();
        const bool apart = lo.x > r.x + r.z || hi.x < r.x || lo.y > r.y + r.w || hi.y < r.y;
        EXPECT_TRUE(apart) << name;
      }
      for (const Ref<UiText>& score : {manager->scoreText1, manager->scoreText2}) {
        const Vec4 r = score->entity().get<RectLayout>()->screenRect();
        const bool apart = lo.x > r.x + r.z || hi.x < r.x || lo.y > r.y + r.w || hi.y < r.y;
        EXPECT_TRUE(apart) << "score";
      }
    }
  }
}
