// Taps, arms, the bot's rhythm and the tap areas on every screen shape.
#include <cmath>
#include <vector>

#include "SumoFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/sports/sumo/SumoWrestlerTrigger.h"
#include "shell/MatchHud.h"

using namespace duel;
using duel::testing::ShellFixture;
using duel::testing::SumoFixture;

namespace {

float speedOf(SumoWrestler* w) { return w->rb->velocity().y; }
float armY(const Ref<Entity>& arm) { return arm->transform().localPosition().y; }

}  // namespace

TEST_F(SumoFixture, ATapPushesEachWrestlerTowardsTheOtherAndSwingsItsArms) {
  start(true);
  untilBattle();
  const float kick = red->forceAmount / red->rb->mass();
  ASSERT_GT(kick, 0.f);

  h.pressWorld(1, redHalf);
  h.step();
  EXPECT_NEAR(speedOf(red), kick, 1e-4f);  // straight up, at once
  EXPECT_NEAR(speedOf(blue), 0.f, 1e-4f);
  EXPECT_TRUE(manager->RedTapSound->isPlaying());
  EXPECT_FALSE(manager->BlueTapSound->isPlaying());
  h.releaseWorld(1, redHalf);
  h.step();
  EXPECT_GT(red->RedBtnScaleableObj->transform().localScale().x, 1.f);  // the red button pulses
  h.run(0.1f);
  // The first tap sends ArmOne back and ArmTwo forward; the button is back to its size.
  EXPECT_NEAR(armY(red->ArmOne), armY(red->armBottomPos), 1e-4f);
  EXPECT_NEAR(armY(red->ArmTwo), armY(red->armUperPos), 1e-4f);
  EXPECT_NEAR(red->RedBtnScaleableObj->transform().localScale().x, 1.f, 1e-4f);

  const float blueBefore = blue->transform().position().y;
  h.pressWorld(2, blueHalf);
  h.step();
  EXPECT_NEAR(speedOf(blue), -kick, 1e-4f);  // straight down
  EXPECT_TRUE(manager->BlueTapSound->isPlaying());
  h.releaseWorld(2, blueHalf);
  h.run(0.4f);
  EXPECT_LT(blue->transform().position().y, blueBefore - 0.1f);
  EXPECT_NEAR(blue->transform().position().x, 0.f, 1e-4f);  // the wrestlers stay on their line
}

TEST_F(SumoFixture, TheArmsTakeTurnsOnEveryTap) {
  start(true);
  untilBattle();
  for (int tap = 0; tap < 4; ++tap) {
    const bool oneForward = tap % 2 == 1;  // the first tap sends ArmTwo forward
    EXPECT_EQ(red->flag, tap % 2 == 0) << tap;
    tapHalf(redHalf);
    h.run(0.1f);
    EXPECT_NEAR(armY(red->ArmOne), armY(oneForward ? red->armUperPos : red->armBottomPos), 1e-4f) << tap;
    EXPECT_NEAR(armY(red->ArmTwo), armY(oneForward ? red->armBottomPos : red->armUperPos), 1e-4f) << tap;
  }
}

TEST_F(SumoFixture, FastTapsNeverLeaveTheButtonGrown) {
  start(true);
  untilBattle();
  for (int i = 0; i < 10; ++i) tapHalf(redHalf);  // a tap every other frame
  h.run(0.2f);
  EXPECT_NEAR(red->RedBtnScaleableObj->transform().localScale().x, 1.f, 1e-4f);
  EXPECT_NEAR(red->RedBtnScaleableObj->transform().localScale().y, 1.f, 1e-4f);
}

TEST_F(SumoFixture, TenFingersAtOnceAreTenTaps) {
  start(true);
  untilBattle();
  for (int f = 0; f < 10; ++f) h.pressWorld(f + 1, redHalf + Vec2(0.15f * f - 0.7f, 0.f));
  h.step();
  EXPECT_NEAR(speedOf(red), 10.f * red->forceAmount / red->rb->mass(), 1e-3f);
  for (int f = 0; f < 10; ++f) h.release(f + 1);
  h.run(2.f);
  const Vec3 p = red->transform().position();
  EXPECT_TRUE(std::isfinite(p.y));
  EXPECT_NEAR(p.x, 0.f, 1e-4f);
}

TEST_F(SumoFixture, TheHitSparksShowWhereTheBodiesMeet) {
  start(true);
  untilBattle();
  ParticleSystem* sparks = red->hitParticle.get();
  ASSERT_NE(sparks, nullptr);
  EXPECT_FALSE(blue->hitParticle);  // only red shows them: one effect per clash
  EXPECT_FALSE(sparks->isRunning());
  for (int i = 0; i < 8 && !sparks->isRunning(); ++i) {
    h.pressWorld(1, redHalf);
    h.pressWorld(2, blueHalf);
    h.step();
    h.release(1);
    h.release(2);
    h.run(0.1f);
  }
  ASSERT_TRUE(sparks->isRunning());
  const float y = sparks->transform().position().y;
  EXPECT_GT(y, red->transform().position().y);
  EXPECT_LT(y, blue->transform().position().y);
}

TEST_F(SumoFixture, WithTheBotTheBlueButtonIsHiddenAndBlueTouchesDoNothing) {
  start(false, 0);
  EXPECT_FALSE(manager->isPlayervsPlayer);
  EXPECT_FALSE(manager->BlueBtn->activeSelf());
  untilBattle();
  h.step();  // the bot's first tap
  const bool flagAfterBotTap = blue->flag;
  h.pressWorld(2, blueHalf);
  h.step();
  h.release(2);
  h.step();
  EXPECT_EQ(blue->flag, flagAfterBotTap);  // the next bot tap is 0.4 s away
}

// The bot's interval per difficulty, and what that gives in the first 1.2 s
// of a round at 60 frames a second.
struct BotRate {
  int difficulty;
  float interval;
  int framesApart;
  int tapsIn72Frames;
};

TEST_F(SumoFixture, TheBotTapsAtItsDifficultysRate) {
  const BotRate table[] = {{0, 0.4f, 24, 3}, {1, 0.26f, 16, 5}, {2, 0.2f, 12, 6}};
  for (const BotRate& c : table) {
    SCOPED_TRACE(c.difficulty);
    start(false, c.difficulty);
    EXPECT_FLOAT_EQ(blue->aiMoveInterval, c.interval);
    EXPECT_FLOAT_EQ(red->aiMoveInterval, c.interval);  // set on every wrestler; only blue's plays
    untilBattle();
    std::vector<int> tapFrames;
    bool last = blue->flag;
    for (int frame = 0; frame < 72; ++frame) {
      h.step();
      if (blue->flag != last) tapFrames.push_back(frame);
      last = blue->flag;
    }
    EXPECT_TRUE(manager->isBattleTime);  // the count is of one round
    ASSERT_EQ(static_cast<int>(tapFrames.size()), c.tapsIn72Frames);
    EXPECT_EQ(tapFrames.front(), 0);  // the first frame of the round
    for (std::size_t i = 1; i < tapFrames.size(); ++i) EXPECT_EQ(tapFrames[i] - tapFrames[i - 1], c.framesApart) << i;
    EXPECT_EQ(red->flag, true);  // red never taps by itself
  }
}

TEST_F(SumoFixture, TheBotRestsWithTwoPlayersAndAnUnknownDifficultyIsHeldToHard) {
  start(true, 2);
  EXPECT_FLOAT_EQ(blue->aiMoveInterval, 1.f);  // no difficulty is set with two players
  untilBattle();
  h.run(1.f);
  EXPECT_TRUE(blue->flag);
  EXPECT_NEAR(speedOf(blue), 0.f, 1e-5f);

  start(false, 7);
  EXPECT_FLOAT_EQ(blue->aiMoveInterval, 0.2f);
  EXPECT_TRUE(DebugLog::contains("Sumo: unknown difficulty 7, playing Hard"));
}

TEST_F(SumoFixture, TheBotsFirstTapOfEveryRoundComesInTheRoundsFirstFrame) {
  start(false, 0);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    untilBattle();
    const bool before = blue->flag;
    h.step();
    EXPECT_NE(blue->flag, before);
    if (round == 2) break;
    onto(red, "BottomTargetLine");
    untilDecided(1.f);
    blue->aiMoveTimer = 0.3f;  // what was left of the last interval when the round ended
  }
}

// SumoWrestlerTrigger on a trigger of its own, in a bare scene: the objects
// entering it are matched by name.
struct TriggerScene : ShellFixture {
  SumoWrestlingManager* manager = nullptr;
  Entity* top = nullptr;
  Entity* bottom = nullptr;
  Entity* other = nullptr;

  void SetUp() override {
    h.loadScene([this](Scene& s) {
      s.create("Main Camera")->add<Camera>();
      MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
      manager = s.create("Manager")->add<SumoWrestlingManager>();
      hud.wire(*manager);
      auto place = [&](const std::string& name, float x) {
        Entity* e = s.create(name);
        e->transform().setLocalPosition({x, 3.f, 0.f});
        e->add<BoxCollider>(Vec2(0.4f, 0.4f));
        return e;
      };
      top = place("TopTargetLine", -2.f);
      bottom = place("BottomTargetLine", 0.f);
      other = place("Referee", 2.f);
      Entity* detector = s.create("Detector");
      detector->add<BoxCollider>(Vec2(1.f, 1.f))->setSensor(true);
      auto* t = detector->add<SumoWrestlerTrigger>();
      t->_sumoWrestlingManager = manager;
      t->TopTargetLine = top;
      t->BottomTargetLine = bottom;
    });
    h.step();
  }
  void enter(Entity* e) {
    e->transform().setLocalPosition({0.f, 0.f, 0.f});
    h.run(0.05f);
  }
};

TEST_F(TriggerScene, TheTopLineGivesBlueThePointAndTheBottomLineRed) {
  h.runUntil([this] { return manager->isBattleTime; }, 5.f);
  enter(other);
  EXPECT_TRUE(manager->isBattleTime);
  EXPECT_EQ(manager->RedPoints + manager->BluePoints, 0);
  enter(top);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->RedPoints, 0);
  EXPECT_FALSE(manager->isBattleTime);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
  EXPECT_TRUE(manager->WhistleSound->isPlaying());
  EXPECT_TRUE(manager->isBetweenRounds());

  top->transform().setLocalPosition({-2.f, 3.f, 0.f});
  h.runUntil([this] { return manager->isBattleTime; }, 6.f);
  enter(bottom);
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 1);
  EXPECT_EQ(manager->TotalPointsCounter, 2);
}

TEST_F(TriggerScene, NothingEntersBeforePlayOrTwiceInARound) {
  enter(top);  // during the count-down
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(manager->TotalPointsCounter, 0);
  top->transform().setLocalPosition({-2.f, 3.f, 0.f});
  h.runUntil([this] { return manager->isBattleTime; }, 5.f);
  enter(bottom);
  enter(top);  // the round is already decided
  EXPECT_EQ(manager->RedPoints, 1);
  EXPECT_EQ(manager->BluePoints, 0);
  EXPECT_EQ(manager->TotalPointsCounter, 1);
}

// Every screen shape shows the whole ring, its lines, the buttons and the
// round marks, and splits the screen at its middle into the two tap areas.
TEST_F(SumoFixture, EveryScreenShowsThePlayAndSplitsTheHalves) {
  for (const duel::testing::ScreenShape& shape :
       duel::testing::everyScreenAnd({{"a strip narrower than any phone", {600.f, 1920.f}}})) {
    SCOPED_TRACE(shape.name);
    const Vec2 screen = shape.size;
    start(true, 1, screen);
    const Camera* cam = Camera::main(h.scene());
    ASSERT_NE(cam, nullptr);
    const float halfW = cam->halfWidth();
    const float halfH = cam->size;
    const bool narrow = screen.x / screen.y < 0.45f;
    EXPECT_EQ(DebugLog::contains("Sumo: a narrow screen (0.312 wide to 1 high); the view widens to keep the ring"),
              narrow);
    EXPECT_FLOAT_EQ(halfH, narrow ? 2.3f / (screen.x / screen.y) : 5.f);
    for (const char* name : {"Ring", "TopTargetLine", "BottomTargetLine", "RedBtnPicture", "BlueBtnPicture",
                             "RoundMark1", "RoundMark3"}) {
      WorldRect r = h.find(name)->get<SpriteRenderer>()->worldBounds();
      EXPECT_GE(r.min.x, -halfW) << name;
      EXPECT_LE(r.max.x, halfW) << name;
      EXPECT_GE(r.min.y, -halfH) << name;
      EXPECT_LE(r.max.y, halfH) << name;
    }
    ASSERT_TRUE(h.runUntil([&] { return manager->isBattleTime; }, 5.f));
    // Near the corners and just either side of the middle of the screen.
    const Vec2 redPoints[] = {{screen.x * 0.97f, 20.f}, {screen.x * 0.9f, screen.y * 0.5f - 15.f}};
    const Vec2 bluePoints[] = {{screen.x * 0.03f, screen.y - 20.f}, {screen.x * 0.9f, screen.y * 0.5f + 15.f}};
    for (Vec2 p : redPoints) {
      const bool before = red->flag;
      h.tap(p, 1);
      EXPECT_NE(red->flag, before) << p.x << "," << p.y;
    }
    for (Vec2 p : bluePoints) {
      const bool before = blue->flag;
      h.tap(p, 2);
      EXPECT_NE(blue->flag, before) << p.x << "," << p.y;
    }
  }
}
