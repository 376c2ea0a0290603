// The questions: operators and numbers by difficulty, and the answer with
// three distinct distractors near it on both rows of buttons.
#include <set>

#include "MathQuizFixture.h"

using namespace duel;
using namespace duel::mathquiz;
using duel::testing::MathQuizFixture;

namespace {

// Each test starts a match with play, then draws many random questions through GenerateNewQuestion
// and checks what the controller shows after each one. Question text is split back into its parts
// by parse, so the expected answer is worked out apart from the controller's own. Flags and sets
// gathered across the draws are judged after the loop.
struct MathQuestions : MathQuizFixture {};

struct Parsed {
  int a = 0, b = 0;
  std::string op;
};
// Relies on one space either side of the operator: in "7 - 12" the spaces sit at 1 and 3, giving
// 7, one character from index 2, and 12. std::stoi throws where no number stands.
Parsed parse(const std::string& text) {
  Parsed p;
  std::size_t first = text.find(' '), second = text.find(' ', first + 1);
  p.a = std::stoi(text.substr(0, first));
  p.op = text.substr(first + 1, second - first - 1);
  p.b = std::stoi(text.substr(second + 1));
  return p;
}

}  // namespace

TEST_F(MathQuestions, TheDifficultySetsOperatorsNumbersAndTheBotsTime) {
  struct Row {
    int difficulty;
    std::set<std::string> operators;
    int largest;
    float botTime;
    int botRate;
  };
  const Row table[] = {{0, {"+", "-"}, 10, 5.f, 50}, {1, {"+", "-", "*"}, 20, 4.f, 75}, {2, {"+", "-", "*"}, 100, 3.f, 90}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.difficulty);
    play(true, row.difficulty);
    EXPECT_EQ(ctrl().currentDifficulty, row.difficulty);
    EXPECT_FLOAT_EQ(ctrl().AIAnswerTime, row.botTime);
    EXPECT_EQ(ctrl().GetAICorrectnessRate(), row.botRate);
    std::set<std::string> ops;
    int lowest = 1000, highest = -1000;
    // The exact checks below need both ends of the range and every operator to turn up, so too few
    // draws could fail by chance.
    for (int q = 0; q < 300; ++q) {
      ctrl().GenerateNewQuestion();
      Parsed p = parse(ctrl().RedQuestionText->text);
      ops.insert(p.op);
      lowest = std::min({lowest, p.a, p.b});
      highest = std::max({highest, p.a, p.b});
      int expected = p.op == "+" ? p.a + p.b : p.op == "-" ? p.a - p.b : p.a * p.b;
      ASSERT_EQ(ctrl().answer(), expected) << ctrl().RedQuestionText->text;
      ASSERT_EQ(ctrl().BlueQuestionText->text, ctrl().RedQuestionText->text);
    }
    EXPECT_EQ(ops, row.operators);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, row.largest);
  }
}

TEST_F(MathQuestions, TheQuestionReadsNumberSpaceOperatorSpaceNumber) {
  play(true, 0);
  for (int q = 0; q < 20; ++q) {
    ctrl().GenerateNewQuestion();
    const std::string& t = ctrl().RedQuestionText->text;
    Parsed p = parse(t);
    // Rebuilding the text catches what parse forgives: std::stoi skips a doubled space before the
    // second number and ignores trailing characters.
    EXPECT_EQ(t, std::to_string(p.a) + " " + p.op + " " + std::to_string(p.b));
  }
}

TEST_F(MathQuestions, FourDistinctValuesWithinTenOfTheAnswerTheSameOnBothRowsNegativesIncluded) {
  play(true, 0);
  // With numbers 1 to 10, subtraction reaches down to 1 - 10 = -9.
  bool negativeAnswer = false, negativeDistractor = false;
  std::set<int> correctPlaces;
  for (int q = 0; q < 400; ++q) {
    ctrl().GenerateNewQuestion();
    const int answer = ctrl().answer();
    std::set<int> values;
    for (int i = 0; i < 4; ++i) {
      int v = std::stoi(valueText(true, i).text);
      ASSERT_EQ(valueText(false, i).text, valueText(true, i).text);
      ASSERT_LE(std::abs(v - answer), 10);
      values.insert(v);
      if (i != ctrl().correctAnswerIndex) negativeDistractor = negativeDistractor || v < 0;
      else ASSERT_EQ(v, answer);
    }
    // The set drops repeats, so a size of four proves the buttons differ.
    ASSERT_EQ(values.size(), 4u);
    // Values left over from an earlier question would break this equality.
    ASSERT_EQ(ctrl().usedAnswers, values);
    negativeAnswer = negativeAnswer || answer < 0;
    correctPlaces.insert(ctrl().correctAnswerIndex);
  }
  EXPECT_TRUE(negativeAnswer);
  EXPECT_TRUE(negativeDistractor);
  EXPECT_EQ(correctPlaces.size(), 4u);
}
