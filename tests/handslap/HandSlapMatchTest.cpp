// The match around the slaps: set-up by mode, the opening turn, the turn
// arrows' blinking, the end of the match, and screens of any shape.
#include <algorithm>
#include <set>

#include "HandSlapFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

using namespace duel;
using duel::testing::expectNear;
using duel::testing::HandSlapFixture;

namespace {

struct MatchTest : HandSlapFixture {
  bool on(const Ref<HandSlapTrigger>& t) { return t && t->entity().activeSelf(); }
};

}  // namespace

TEST_F(MatchTest, EachModeSetsUpItsHandsTriggersAndTouchAreas) {
  start(true);
  EXPECT_EQ(manager->mode, PlayMode::Players);
  EXPECT_TRUE(red->entity().activeSelf());
  EXPECT_TRUE(blue->entity().activeSelf());
  EXPECT_FALSE(bot->entity().activeSelf());
  EXPECT_EQ(red->trigger, manager->player1Trigger);
  EXPECT_EQ(blue->trigger, manager->player2Trigger);
  EXPECT_EQ(manager->player1Trigger->targetCollider->entity().name, blue->defendCollider->name);
  EXPECT_EQ(manager->player2Trigger->targetCollider->entity().name, red->defendCollider->name);
  EXPECT_TRUE(manager->input->collider2->entity().activeSelf());
  EXPECT_EQ(manager->scoreText1->text, "0");
  EXPECT_EQ(manager->scoreText2->text, "0");

  start(false, 2);
  EXPECT_EQ(manager->mode, PlayMode::Bot);
  EXPECT_TRUE(red->entity().activeSelf());
  EXPECT_FALSE(blue->entity().activeSelf());
  EXPECT_TRUE(bot->entity().activeSelf());
  EXPECT_EQ(red->trigger, manager->player1BotTrigger);
  EXPECT_EQ(bot->trigger, manager->player2Trigger);
  EXPECT_EQ(manager->player1BotTrigger->targetCollider->entity().name, bot->defendCollider->name);
  EXPECT_EQ(&bot->detectCollider->entity(), red->defendCollider.get());
  EXPECT_FALSE(manager->input->collider2->entity().activeSelf());
  for (auto* t : {&manager->player1Trigger, &manager->player2Trigger, &manager->player1BotTrigger})
    EXPECT_FALSE(on(*t));
}

TEST_F(MatchTest, PlayOpensWhenTheStartPanelCloses) {
  start(true);
  runFor(StartPanel::kLength - 0.1f);
  EXPECT_FALSE(arrowShown(manager->player1Arrow));
  EXPECT_FALSE(arrowShown(manager->player2Arrow));
  EXPECT_FALSE(manager->input->OnPlayer1Down.hasHandlers());
  runFor(0.1f + HandSlapHand::kRestMoveSeconds + kFrame);
  const bool redFirst = arrowShown(manager->player1Arrow);
  EXPECT_NE(redFirst, arrowShown(manager->player2Arrow));
  HandSlapHand* attacker = redFirst ? static_cast<HandSlapHand*>(red) : blue;
  HandSlapHand* defender = redFirst ? static_cast<HandSlapHand*>(blue) : red;
  expectNear(at(*attacker), attacker->attackPos);
  expectNear(at(*defender), defender->defendPos);
  // Each side's touch-down event holds exactly one handler.
  EXPECT_EQ(manager->input->OnPlayer1Down.handlerCount(), 1u);
  EXPECT_EQ(manager->input->OnPlayer2Down.handlerCount(), 1u);
  manager->SetTurnPlayer1();
  manager->SetTurnPlayer2();
  manager->SetTurnPlayer1();
  EXPECT_EQ(manager->input->OnPlayer1Down.handlerCount(), 1u);
  EXPECT_EQ(manager->input->OnPlayer2Down.handlerCount(), 1u);
}

TEST_F(MatchTest, EitherSideMayOpen) {
  std::set<bool> openers;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    startPlaying(true, 1, {.seed = seed});
    openers.insert(arrowShown(manager->player1Arrow));
  }
  EXPECT_EQ(openers.size(), 2u);
}

// Whose turn it is reads from either side of the table: the attacker's
// "SLAP!" and, for a human defender, "PULL AWAY!" facing that defender. The
// bot's marker faces red, the only one who reads it.
TEST_F(MatchTest, EachSideSeesItsCueFacingItInItsColour) {
  struct Case {
    const char* name;
    bool pvp, redAttacks;
    bool redSlap, blueSlap, redPull, bluePull;
  };
  const Case cases[] = {
      {"two players, red attacks", true, true, true, false, false, true},
      {"two players, blue attacks", true, false, false, true, true, false},
      {"against the bot, red attacks", false, true, true, false, false, false},
      {"against the bot, the bot attacks", false, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startPlaying(c.pvp);
    if (c.redAttacks) redAttacks();
    else blueAttacks();
    EXPECT_EQ(arrowShown(manager->player1Arrow), c.redSlap);
    EXPECT_EQ(arrowShown(manager->player2Arrow), c.blueSlap);
    EXPECT_EQ(arrowShown(manager->player1PullHint), c.redPull);
    EXPECT_EQ(arrowShown(manager->player2PullHint), c.bluePull);
    // Upright for the player it is meant for: blue's cues are turned half round, red's and the bot's are not.
    EXPECT_FLOAT_EQ(manager->player1PullHint->transform().localEuler().z, 0.f);
    EXPECT_FLOAT_EQ(manager->player2PullHint->transform().localEuler().z, 180.f);
    EXPECT_FLOAT_EQ(manager->player2Arrow->transform().localEuler().z, c.pvp ? 180.f : 0.f);
    EXPECT_EQ(manager->player2Arrow == manager->botArrow, !c.pvp);
    // Nothing on blue's side reads upside down to nobody against the bot.
    if (!c.pvp) EXPECT_FALSE(h.find("BlueArrow")->activeSelf());
  }
}

TEST_F(MatchTest, AnArrowBlinksForOneSecondFromItsSidesSlap) {
  startPlaying(true);
  redAttacks();
  EXPECT_FALSE(blinking(manager->player1Arrow));
  tapRed();
  const double slapped = now();
  EXPECT_TRUE(blinking(manager->player1Arrow));
  runFor(0.1f);
  EXPECT_LT(manager->player1Arrow->get<SpriteRenderer>()->alpha(), 0.9f);  // it really fades
  runTo(slapped + HandSlapManager::kBlinkSeconds - kFrame);
  EXPECT_TRUE(blinking(manager->player1Arrow));
  runTo(slapped + HandSlapManager::kBlinkSeconds + kFrame);
  EXPECT_FALSE(blinking(manager->player1Arrow));
  // A steady arrow is fully drawn again.
  EXPECT_FLOAT_EQ(manager->player1Arrow->get<SpriteRenderer>()->alpha(), 1.f);
}

TEST_F(MatchTest, TheBotsSlapsDoNotBlinkItsArrow) {
  startPlaying(false, 2);
  blueAttacks();
  bot->Attack();
  ASSERT_TRUE(bot->isAttacking);
  // Through the whole slap, which lands on red's resting hand.
  while (bot->isAttacking) {
    h.step();
    EXPECT_FALSE(blinking(manager->player2Arrow));
  }
  EXPECT_EQ(manager->player2Score, 1);
}

// Two slaps less than a second apart: the second one's action replaces the
// first's, so both switch-offs reach the second arrow and the first keeps blinking.
TEST_F(MatchTest, TwoSlapsLessThanASecondApartShareOneAction) {
  startPlaying(true);
  manager->Player1Attacked();
  runFor(0.5f);
  manager->Player2Attacked();
  runFor(0.5f + kFrame);
  EXPECT_FALSE(blinking(manager->player2Arrow));
  EXPECT_TRUE(blinking(manager->player1Arrow));
  runFor(0.5f);
  EXPECT_TRUE(blinking(manager->player1Arrow));
}

TEST_F(MatchTest, TheWinningSlapEndsPlayAndTheMenuOpensFourSecondsLater) {
  startPlaying(false, 2);
  blueAttacks();
  manager->player2Score = manager->maxScore - 1;
  bot->Attack();  // red never moves: the slap lands
  ASSERT_TRUE(runUntil([&] { return manager->isCompleted; }, 1.f));
  const double won = now();
  EXPECT_EQ(manager->scoreText2->text, std::to_string(manager->maxScore));
  EXPECT_FALSE(manager->input->enabled());
  EXPECT_FALSE(manager->input->OnPlayer1Down.hasHandlers());

  // A point that arrives after the match is decided shows, but starts nothing,
  // though red is checked first.
  manager->player1Score = manager->maxScore - 1;
  manager->GiveScorePlayer1();
  EXPECT_EQ(manager->scoreText1->text, std::to_string(manager->maxScore));
  EXPECT_FALSE(manager->isCallPending("RedPanel"));

  // The bot kept the turn and rests in attack position, but slaps no more.
  runTo(won + 2.0 - kFrame);
  EXPECT_TRUE(bot->isReadyToAttack);
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  runTo(won + 2.0 + kFrame);
  EXPECT_TRUE(manager->completePanelBlue->activeSelf());
  EXPECT_FALSE(manager->completePanelRed->activeSelf());
  EXPECT_TRUE(playing(manager->win));
  EXPECT_FALSE(manager->input->OnPlayer1Down.hasHandlers());  // the turn's end bound nothing again
  runTo(won + 4.0 - kFrame);
  EXPECT_FALSE(bot->isAttacking);
  EXPECT_FALSE(inMenu());
  runTo(won + 4.0 + kFrame);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(MatchTest, FingersAfterTheWinDoNothing) {
  startPlaying(true);
  redAttacks();
  manager->player2Score = manager->maxScore - 1;
  tapBlue();  // a flinch gives red the point
  manager->player1Score = manager->maxScore - 1;
  ASSERT_TRUE(runUntil([&] { return manager->isCompleted; }, 1.f));
  EXPECT_EQ(manager->player1Score, manager->maxScore);
  runFor(0.5f);
  tapRed();
  tapBlue();
  EXPECT_FALSE(red->isAttacking);
  EXPECT_FALSE(blue->isDefending);
  runFor(2.f);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
}

// Too many fingers on the glass pause the touches; nothing is lost, and the
// next single tap plays as usual.
TEST_F(MatchTest, AHandfulOfFingersDoesNothingAndLosesNothing) {
  startPlaying(true);
  redAttacks();
  for (int finger = 1; finger <= 10; ++finger)
    h.pressWorld(finger, kRedSpot + Vec2(0.1f * finger, 0.f));
  runFor(0.5f);
  EXPECT_FALSE(red->isAttacking);
  EXPECT_FALSE(blue->isDefending);
  for (int finger = 1; finger <= 10; ++finger) h.release(finger);
  h.step();
  tapRed();
  EXPECT_TRUE(red->isAttacking);
}

TEST_F(MatchTest, BackLeavesAtOnceWithTheExitReport) {
  startPlaying(true);
  h.pressBack();
  h.step();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}

// Whatever the screen's shape, the turn arrows stay on the screen and clear
// of the hands, and the touch areas reach across the whole width.
TEST_F(MatchTest, ScreensOfAnyShape) {
  for (const duel::testing::ScreenShape& shape :
       duel::testing::everyScreenAnd({{"landscape", {1920.f, 1080.f}}, {"narrow strip", {600.f, 2400.f}}})) {
    SCOPED_TRACE(shape.name);
    const Vec2 size = shape.size;
    startPlaying(true, 1, {.screen = size});
    const bool narrow = size.x / size.y < 9.f / 19.5f - 1e-3f;
    EXPECT_EQ(narrow, logged("too narrow for the turn arrows"));
    Camera* cam = Camera::main(h.scene());
    ASSERT_NE(cam, nullptr);
    const float half = cam->halfWidth();
    for (const Ref<Entity>* arrow : {&manager->player1Arrow, &manager->player2Arrow, &manager->player1PullHint,
                                     &manager->player2PullHint, &manager->botArrow}) {
      manager->SetTurnPlayer1();
      manager->SetTurnPlayer2();
      WorldRect r = (*arrow)->get<SpriteRenderer>()->worldBounds();
      EXPECT_GE(r.min.x, -half);
      EXPECT_LE(r.max.x, half);
      // Clear of a resting hand (its thumb reaches about one unit out) on the phones and tablets we ship for.
      if (size.x < size.y && size.x / size.y >= 9.f / 19.5f - 1e-3f) {
        EXPECT_GT(std::min(std::abs(r.min.x), std::abs(r.max.x)), 1.05f);
      }
    }
    for (Collider* area : {manager->input->collider1.get(), manager->input->collider2.get()}) {
      auto box = area->bounds();
      ASSERT_TRUE(box.has_value());
    }
    const float width = static_cast<BoxCollider*>(manager->input->collider1.get())->size().x;
    EXPECT_GE(width, 2.f * half);
  }
}
