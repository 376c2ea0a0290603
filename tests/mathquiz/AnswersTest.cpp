// Answers between two players: the first one takes the question, right or
// wrong, with its looks and its timings, and the quiz ends at ten points.
#include "MathQuizFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"

using namespace duel;
using namespace duel::mathquiz;
using duel::testing::MathQuizFixture;

namespace {

// The glow is the ring's first child. Its local scale is read, so the ring's own growth does not
// show in it.
struct MathAnswers : MathQuizFixture {
  float ringScale(bool red) { return (red ? ctrl().RedCircle : ctrl().BlueCircle)->entity().transform().localScale().x; }
  float glowScale(bool red) {
    return (red ? ctrl().RedCircle : ctrl().BlueCircle)->entity().transform().child(0)->localScale().x;
  }
};

}  // namespace

TEST_F(MathAnswers, ARightAnswerScoresForItsSideAndLightsItsButtonGreen) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    // Every pass opens a new match, so the scores start from zero for each side.
    play(true);
    // The index is kept from before the tap, so that later checks look at the button that was
    // pressed whatever the controller does next.
    const int right = ctrl().correctAnswerIndex;
    tapButton(red, right);
    EXPECT_EQ(manager().RedPoints, red ? 1 : 0);
    EXPECT_EQ(manager().BluePoints, red ? 0 : 1);
    EXPECT_EQ(button(red, right).entity().get<UiImage>()->sprite.texture, ctrl().CorrectAnswerBtnSprite.texture);
    EXPECT_EQ(valueText(red, right).color, ctrl().CorrectTextColor);
    EXPECT_EQ((red ? ctrl().RedCircle : ctrl().BlueCircle)->color.r, ctrl().GreenColor.r);
    EXPECT_TRUE(manager().CorrectAnswerSound->isPlaying());
    EXPECT_EQ(strikeBar(red, right).transform().localScale().x, 0.f);
    // The other side's row is untouched and closed.
    EXPECT_EQ(button(!red, right).entity().get<UiImage>()->sprite.texture,
              (red ? ctrl().BlueBtnSprite : ctrl().RedBtnSprite).texture);
    // One answer closes both rows, which is what keeps the slower side from answering the same
    // question.
    EXPECT_FALSE(button(!red, 0).interactable);
  }
}

TEST_F(MathAnswers, AWrongAnswerGivesThePointAwayAndIsStruckThrough) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    play(true);
    // wrongIndex takes the place after the right one and wraps round, so with the right answer on
    // 3 of a row of four it gives 0.
    const int wrong = wrongIndex();
    tapButton(red, wrong);
    // The tap itself runs a frame, so the answer is dated one frame back and the looks below are
    // timed from there.
    const double t0 = now() - h.frameTime;
    EXPECT_EQ(manager().RedPoints, red ? 0 : 1);
    EXPECT_EQ(manager().BluePoints, red ? 1 : 0);
    EXPECT_EQ(button(red, wrong).entity().get<UiImage>()->sprite.texture, ctrl().WrongAnswerBtnSprite.texture);
    EXPECT_EQ(valueText(red, wrong).color, ctrl().WrongTextColor);
    EXPECT_EQ((red ? ctrl().RedCircle : ctrl().BlueCircle)->color.r, ctrl().RedColor.r);
    EXPECT_TRUE(manager().WrongAnswerSound->isPlaying());
    // The side given the point sees its score swell.
    Entity& gifted = (red ? manager().BluePointsTxt : manager().RedPointsTxt)->entity();
    // Read straight after the tap, before the clock is moved on for the strike.
    EXPECT_GT(gifted.transform().localScale().x, 1.2f);
    runTo(t0 + 0.25);
    // Halfway the bar must be strictly between nothing and its full 0.85, which shows that it is
    // drawn across gradually and does not appear at once.
    float half = strikeBar(red, wrong).transform().localScale().x;
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.85f);
    runTo(t0 + 0.55);
    EXPECT_NEAR(strikeBar(red, wrong).transform().localScale().x, 0.85f, 1e-4f);
  }
}

TEST_F(MathAnswers, TheRingGrowsOnTheChosenButtonItsGlowFollowsAndBothGoBeforeTheNextQuestion) {
  play(true);
  tapButton(true, 2);
  const double t0 = now() - h.frameTime;
  auto middle = [](Entity& e) {
    Vec4 r = e.get<RectLayout>()->screenRect();
    return Vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
  };
  EXPECT_NEAR(middle(ctrl().RedCircle->entity()).x, middle(button(true, 2).entity()).x, 0.5f);
  // The looks run in sequence within the two seconds between questions: the ring grows during the
  // first, the glow starts only once the ring is full, and both are back at zero when the next
  // question comes. Lengthening one stage eats into the next.
  runTo(t0 + 0.5);
  EXPECT_GT(ringScale(true), 0.2f);
  EXPECT_LT(ringScale(true), 1.f);
  EXPECT_EQ(glowScale(true), 0.f);
  runTo(t0 + 1.05);
  EXPECT_NEAR(ringScale(true), 1.f, 1e-4f);
  runTo(t0 + 1.5);
  EXPECT_GT(glowScale(true), 0.2f);
  runTo(t0 + 2.0 + 0.04);
  // The zeros are compared exactly: the scales must be reset, not merely be shrinking.
  EXPECT_EQ(ringScale(true), 0.f);
  EXPECT_EQ(glowScale(true), 0.f);

  // Blue's ring takes the whole place of blue's button.
  ASSERT_TRUE(waitForQuestion());
  // Blue can answer only while a question is open, and red has used up the first one.
  tapButton(false, 1);
  EXPECT_LT(glm::distance(middle(ctrl().BlueCircle->entity()), middle(button(false, 1).entity())), 0.5f);
}

TEST_F(MathAnswers, OnlyTheFirstAnswerCountsAndTheNextQuestionComesTwoSecondsLater) {
  play(true);
  const int right = ctrl().correctAnswerIndex;
  tapButton(true, wrongIndex());
  const double t0 = now() - h.frameTime;
  // Each late tap would show in the score if it counted: blue's right answer would make it 0 to 2,
  // and red's would give red a point. Staying at 0 to 1 rules out both.
  tapButton(false, right);  // too late
  tapButton(true, right);
  EXPECT_EQ(manager().RedPoints, 0);
  EXPECT_EQ(manager().BluePoints, 1);
  // Closed just before the two seconds and open just after, so the late taps have neither hastened
  // nor put off the next question.
  runTo(t0 + 2.0 - 0.03);
  EXPECT_FALSE(ctrl().questionOpen());
  runTo(t0 + 2.0 + 0.02);
  EXPECT_TRUE(ctrl().questionOpen());
  EXPECT_TRUE(button(true, 0).interactable);
  EXPECT_TRUE(button(false, 0).interactable);
  EXPECT_EQ(strikeBar(true, 1).transform().localScale().x, 0.f);
  EXPECT_EQ(button(true, 0).entity().get<UiImage>()->sprite.texture, ctrl().RedBtnSprite.texture);
}

TEST_F(MathAnswers, TwoFingersOnBothRowsInTheSameFrameMakeOneAnswerAndOneChainOfQuestions) {
  play(true);
  const int right = ctrl().correctAnswerIndex;
  for (bool red : {true, false}) {
    Vec4 r = button(red, right).entity().get<RectLayout>()->screenRect();
    // Both presses are queued before a single step, so the two rows receive their touches in the
    // same frame. Using tapButton here would run frames between them and the second row would
    // already be closed.
    h.press(red ? 1 : 2, {r.x + r.z * 0.5f, r.y + r.w * 0.5f});
  }
  h.step();
  for (int f : {1, 2}) h.release(f);
  h.step();
  // Both fingers are on the right answer, so counting both would make the sum 2. Which side gets
  // the point is left open.
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 1);
  // Over the next questions exactly one is asked every two seconds.
  int opened = 0;
  // Only a change from closed to open is counted, so a question that stays up for several frames
  // counts once. The state is read again after the tap, which closes the question.
  bool wasOpen = ctrl().questionOpen();
  for (int frame = 0; frame < 60 * 5; ++frame) {
    h.step();
    if (ctrl().questionOpen() && !wasOpen) ++opened;
    if (ctrl().questionOpen()) tapButton(true, ctrl().correctAnswerIndex);
    wasOpen = ctrl().questionOpen();
  }
  // With the first answer just given, questions are due about two and four seconds into the
  // five-second loop. The upper bound leaves room for one more, since the taps run frames of their
  // own.
  EXPECT_GE(opened, 2);
  EXPECT_LE(opened, 3);
}

TEST_F(MathAnswers, NoButtonAnswersDuringTheCountDown) {
  open(true);
  runTo(1.0);
  for (bool red : {true, false}) {
    EXPECT_FALSE(button(red, 0).interactable);
    tapButton(red, 0);
    // Direct calls bypass the closed buttons, so the handlers themselves must refuse an answer
    // while no question is open.
    ctrl().OnAnswerSelectedRed(0);  // as a key press would
    ctrl().OnAnswerSelectedBlue(0);
  }
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
  // A refused answer must not schedule a question either, or one would arrive besides the
  // count-down's own.
  EXPECT_FALSE(ctrl().isCallPending("GenerateNewQuestion"));
  runTo(Level::kCountDownLength);
  EXPECT_TRUE(ctrl().questionOpen());
}

TEST_F(MathAnswers, TenPointsWinAndNothingScoresAfterTheMatchIsDecided) {
  play(true);
  for (int q = 0; q < 10; ++q) {
    ASSERT_TRUE(waitForQuestion());
    tapButton(true, ctrl().correctAnswerIndex);
  }
  EXPECT_EQ(manager().RedPoints, 10);
  EXPECT_TRUE(manager().winSequenceStarted());
  // The win is decided with the tenth point, and the panel and the return to the menu are timed
  // from here.
  const double t0 = now();
  // The question after the winning answer is not asked; nothing can be answered.
  h.run(2.5f);
  EXPECT_FALSE(ctrl().questionOpen());
  tapButton(true, ctrl().correctAnswerIndex);
  tapButton(false, ctrl().correctAnswerIndex);
  ctrl().OnAnswerSelectedBlue(wrongIndex());
  EXPECT_EQ(manager().RedPoints, 10);
  EXPECT_EQ(manager().BluePoints, 0);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  // However blue's points might still arrive, the match keeps its one winner.
  for (int i = 0; i < 10; ++i) manager().AddBluePoint();
  // Longer than the one second a panel takes, so a second winner's would be up by now. With the
  // 2.5 s above this makes about 3.6 s, still short of the return to the menu at four.
  h.run(1.1f);
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  runTo(t0 + 1.0 + 3.0 + 0.05);
  EXPECT_TRUE(inMenu());
  // Blue reached ten as well, yet the match is reported once.
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

// Red alone answers, and each wrong answer gives blue a point, so blue wins without touching a
// button.
TEST_F(MathAnswers, ASideCanLoseByAnsweringWrongly) {
  play(true);
  for (int q = 0; q < 10; ++q) {
    ASSERT_TRUE(waitForQuestion());
    tapButton(true, wrongIndex());
  }
  EXPECT_EQ(manager().BluePoints, 10);
  runTo(now() + 1.05);
  EXPECT_TRUE(manager().BlueWinPanel->activeSelf());
}

TEST_F(MathAnswers, AnAnswerPlaceThatIsNotOnTheRowIsLoggedAndTheQuestionStaysOpen) {
  play(true);
  // One below the row, the first place past its four buttons, and one far beyond.
  for (int bad : {-1, 4, 99}) {
    ctrl().OnAnswerSelectedRed(bad);
    ctrl().OnAnswerSelectedBlue(bad);
  }
  EXPECT_TRUE(ctrl().questionOpen());
  EXPECT_EQ(manager().RedPoints + manager().BluePoints, 0);
  int said = 0;
  for (const std::string& l : DebugLog::lines()) said += l.find("has no answer button") != std::string::npos;
  // Three bad places on two sides make six lines. The count depends on the wording of the message,
  // so the two must change together.
  EXPECT_EQ(said, 6);
}
