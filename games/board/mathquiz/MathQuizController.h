#pragma once
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace duel::mathquiz {

class MathQuizManager;

// The questions and the answers: one question for both sides, the same
// values on both rows of buttons (blue's half turned to face blue), the first
// answer taking the question, and the bot answering for blue after its time.
//
// An answer button carries its value text as child 0 and its strike bar as
// child 1; a ring carries its glow as child 0.
class MathQuizController : public Component {
 public:
  // Seconds.
  static constexpr float kNextQuestion = 2.f;   // after an answer
  static constexpr float kStrikeStretch = 0.5f;
  static constexpr Vec3 kStrikeScale{0.85f, 1.f, 1.f};
  static constexpr float kRingGrow = 1.f;
  static constexpr float kGlowDelay = 1.f;
  static constexpr float kGlowGrow = 1.f;
  static constexpr float kGlowScale = 1.1f;
  // The difficulty table, Easy, Medium, Hard.
  static constexpr float kAIAnswerTime[3] = {5.f, 4.f, 3.f};
  static constexpr int kAICorrectness[3] = {50, 75, 90};
  static constexpr int kLargestOperand[3] = {10, 20, 100};
  static constexpr int kDistractorReach = 10;  // a wrong value lies within this of the answer
  // The score that takes the point swells and settles, so a point given away
  // by a wrong answer is seen on the other side too.
  static constexpr float kScorePopScale = 1.6f;
  static constexpr float kScorePopSettle = 0.4f;

  Ref<MathQuizManager> _mathQuizManager;
  Ref<UiText> RedQuestionText;
  Sprite RedBtnSprite;
  Color RedTextColor = colors::white;
  Ref<UiImage> RedCircle;
  std::vector<Ref<UiButton>> RedAnswerButtons;
  Ref<UiText> BlueQuestionText;
  Sprite BlueBtnSprite;
  Color BlueTextColor = colors::white;
  Ref<UiImage> BlueCircle;
  std::vector<Ref<UiButton>> BlueAnswerButtons;
  Sprite CorrectAnswerBtnSprite, WrongAnswerBtnSprite;
  Color CorrectTextColor = colors::white, WrongTextColor = colors::white;
  Color GreenColor = Color::hex(0x43A047), RedColor = colors::red;
  int correctAnswerIndex = 0;
  int currentDifficulty = 0;
  float AIAnswerTime = 3.f;
  std::set<int> usedAnswers;
  int aiSelectedIndex = 0;

  void SetDifficulty();
  void GenerateNewQuestion();
  void OnAnswerSelectedRed(int selectedIndex);
  void OnAnswerSelectedBlue(int selectedIndex);
  // Red's buttons, and blue's when two people play.
  void EnableAllBtns();
  // Cancels the bot's pending answer and disables both rows.
  void DisableAllBtns();
  Sequence SimulateAIAnswer(int correctIndex);
  int GetAICorrectnessRate() const;
  void StartGame();

  // The question on the table takes an answer now.
  bool questionOpen() const { return questionOpen_; }
  bool againstBot() const;
  // The value on button i (the same on both sides).
  int valueAt(int i) const { return i >= 0 && i < static_cast<int>(values_.size()) ? values_[i] : 0; }
  int answer() const { return answer_; }
  bool botAnswerPending() const { return aiAnswer_ != 0 && isSequenceRunning(aiAnswer_); }

 private:
  enum class Side { Red, Blue };
  // Both rows off, without touching the bot's answer (the bot calls it itself).
  void disableButtons();
  void setRow(const std::vector<Ref<UiButton>>& row, bool on);
  // A finger's (or a key's) answer: taken only while the question is open.
  void answerFromButton(Side side, int index);
  // The answer at button i of a side: the looks, the point, the sound, the ring, the next question.
  void takeAnswer(Side side, int index);
  void markButton(UiButton& button, bool correct);
  void showRing(Side side, const UiButton& button, bool correct);
  void popScore(bool red);
  int difficultyIndex() const;

  bool questionOpen_ = false;
  int answer_ = 0;
  std::vector<int> values_;
  SequenceId aiAnswer_ = 0;
};

}  // namespace duel::mathquiz
