// Blue's bot: blue's buttons closed to fingers, its answer after the
// difficulty's time, cancelled when red is first, never cut off by itself,
// and right about as often as the difficulty table says.
#include "MathQuizFixture.h"
#include "engine/ui/UiImage.h"

using namespace duel;
using namespace duel::mathquiz;
using duel::testing::MathQuizFixture;

namespace {

struct MathBot : MathQuizFixture {};

}  // namespace

TEST_F(MathBot, BluesButtonsStayClosedToFingersAgainstTheBot) {
  open(false, 1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(button(false, i).interactable);
  runTo(Level::kCountDownLength);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(button(false, i).interactable);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(button(true, i).interactable);
  tapButton(false, ctrl().correctAnswerIndex);
  ctrl().OnAnswerSelectedBlue(ctrl().correctAnswerIndex);  // as a key press would
  EXPECT_EQ(manager().BluePoints, 0);
  EXPECT_TRUE(ctrl().questionOpen());
}

TEST_F(MathBot, TheBotAnswersAfterItsTimeAndItsOwnAnswerIsNotCutOff) {
  const float times[3] = {5.f, 4.f, 3.f};
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    play(false, d);
    const double asked = now();
    runTo(asked + times[d] - 0.05);
    EXPECT_TRUE(ctrl().questionOpen());
    EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
    runTo(asked + times[d] + 0.02);
    EXPECT_FALSE(ctrl().questionOpen());
    EXPECT_EQ(manager().RedPoints + manager().BluePoints, 1);
    // The answer shows on blue's side, with its ring.
    EXPECT_GT(ctrl().BlueCircle->entity().transform().localScale().x, 0.f);
    EXPECT_TRUE(ctrl().isCallPending("GenerateNewQuestion"));
    runTo(asked + times[d] + 2.0 + 0.02);
    EXPECT_TRUE(ctrl().questionOpen());
  }
}

TEST_F(MathBot, RedAnsweringFirstCancelsTheBotsAnswer) {
  play(false, 2);
  const double asked = now();
  runTo(asked + 1.0);
  tapButton(true, ctrl().correctAnswerIndex);
  EXPECT_FALSE(ctrl().botAnswerPending());
  runTo(asked + 3.0 + 0.1);  // when the bot would have answered
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_EQ(manager().BluePoints, 0);
}

TEST_F(MathBot, AWrongBotAnswerIsStruckOnBlueSideAndGivesRedThePoint) {
  bool seen = false;
  for (std::uint64_t seed = 1; seed <= 20 && !seen; ++seed) {
    play(false, 0, seed);
    ASSERT_TRUE(h.runUntil([this] { return !ctrl().questionOpen(); }, 6.f));
    if (manager().RedPoints == 0) continue;
    seen = true;
    const int wrong = ctrl().aiSelectedIndex;
    EXPECT_NE(wrong, ctrl().correctAnswerIndex);
    EXPECT_EQ(button(false, wrong).entity().get<UiImage>()->sprite.texture, ctrl().WrongAnswerBtnSprite.texture);
    h.run(0.6f);
    EXPECT_NEAR(strikeBar(false, wrong).transform().localScale().x, 0.85f, 1e-4f);
  }
  EXPECT_TRUE(seen);
}

// The table measured over a few hundred questions in game time, red never
// answering: how often the bot is right and when it answers.
TEST_F(MathBot, TheBotIsRightAboutAsOftenAsItsDifficultySays) {
  constexpr int kQuestions = 200;
  const int rates[3] = {50, 75, 90};
  const float times[3] = {5.f, 4.f, 3.f};
  for (int d = 0; d < 3; ++d) {
    play(false, d);
    h.frameTime = 1.f / 20.f;
    int right = 0;
    double slowest = 0, fastest = 1e9;
    for (int q = 0; q < kQuestions; ++q) {
      ASSERT_TRUE(waitForQuestion());
      // Keep the match going: no side ever reaches ten.
      manager().RedPoints = manager().BluePoints = 0;
      const int blueBefore = manager().BluePoints;
      const double asked = now();
      ASSERT_TRUE(h.runUntil([this] { return !ctrl().questionOpen(); }, 6.f));
      slowest = std::max(slowest, now() - asked);
      fastest = std::min(fastest, now() - asked);
      right += manager().BluePoints > blueBefore;
    }
    const float share = 100.f * right / kQuestions;
    std::printf("difficulty %d: right %.0f%% of %d answers, answered after %.2f to %.2f s\n", d, share, kQuestions,
                fastest, slowest);
    EXPECT_NEAR(share, rates[d], 8.f);
    EXPECT_NEAR(fastest, times[d], 0.06);
    EXPECT_NEAR(slowest, times[d], 0.06);
  }
}
