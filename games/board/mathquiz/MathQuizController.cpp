/*
 * Runs the quiz as a loop: GenerateNewQuestion opens a question, a button press or the bot's
 * sequence closes it, and takeAnswer marks it, gives the point and schedules the next one.
 * questionOpen_ turns away late presses, and aiAnswer_ holds the bot's waiting sequence so that a
 * press can cancel it. Both ways of answering close the question before calling takeAnswer, which
 * does not check that itself. The loop ends once the manager's win sequence has started.
 */
#include "games/board/mathquiz/MathQuizController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectLayout.h"
#include "games/board/mathquiz/MathQuizManager.h"
#include "shell/GameManager.h"

namespace duel::mathquiz {

namespace {

UiText* valueText(const UiButton& b) {
  Transform& t = b.entity().transform();
  return t.childCount() > 0 ? t.child(0)->entity().get<UiText>() : nullptr;
}
Entity* strikeBar(const UiButton& b) {
  Transform& t = b.entity().transform();
  return t.childCount() > 1 ? &t.child(1)->entity() : nullptr;
}
Entity* glowOf(const UiImage& ring) {
  Transform& t = ring.entity().transform();
  return t.childCount() > 0 ? &t.child(0)->entity() : nullptr;
}

// The numbers shrink as they grow longer, so "-109" and "10010" fit a button.
float fontFor(const std::string& value) {
  // Indexed by the text's length, sign included: "-109" has 4 characters and gets 76, and five or
  // more get the last entry, 64.
  static constexpr float kBySize[] = {104.f, 104.f, 104.f, 92.f, 76.f, 64.f};
  return kBySize[std::min<std::size_t>(value.size(), std::size(kBySize) - 1)];
}

}  // namespace

// Clamped because the result indexes tables of three entries.
int MathQuizController::difficultyIndex() const { return std::clamp(currentDifficulty, 0, 2); }

bool MathQuizController::againstBot() const {
  // The manager's copy of the setting wins; GameManager is asked only when no manager is linked.
  if (_mathQuizManager) return !_mathQuizManager->isPlayervsPlayer;
  return !GameManager::Instance().IsPlayerVsPlayer;
}

void MathQuizController::StartGame() {
  SetDifficulty();
  GenerateNewQuestion();
}

// Runs before the first question, since the operand range, the operators and the bot's figures all
// follow from currentDifficulty. It is read once per StartGame, not per question.
void MathQuizController::SetDifficulty() {
  currentDifficulty = GameManager::Instance().DifficultyStatus;
  AIAnswerTime = kAIAnswerTime[difficultyIndex()];
}

int MathQuizController::GetAICorrectnessRate() const { return kAICorrectness[difficultyIndex()]; }

void MathQuizController::GenerateNewQuestion() {
  // Once the match is decided no question is asked any more.
  if (_mathQuizManager && _mathQuizManager->winSequenceStarted()) return;
  EnableAllBtns();
  questionOpen_ = true;

  const int largest = kLargestOperand[difficultyIndex()];
  // The upper bound is left out of the draw, hence the + 1: Easy gives 1 to 10.
  const int a = Rand::range(1, largest + 1);
  const int b = Rand::range(1, largest + 1);
  static const char* const kOperators[] = {"+", "-", "*"};
  // Easy stops short of "*". Subtraction may go below zero: 3 - 9 asks for -6.
  const int operators = difficultyIndex() == 0 ? 2 : 3;
  const std::string op = kOperators[Rand::range(0, operators)];
  answer_ = op == "+" ? a + b : op == "-" ? a - b : a * b;
  const std::string question = std::to_string(a) + " " + op + " " + std::to_string(b);
  for (const Ref<UiText>& t : {RedQuestionText, BlueQuestionText})
    if (t) t->text = question;

  // Red's row sets the count and the correct index; blue's buttons show the same values by
  // position.
  const int buttons = static_cast<int>(RedAnswerButtons.size());
  correctAnswerIndex = Rand::range(0, buttons);
  usedAnswers.clear();
  usedAnswers.insert(answer_);
  values_.assign(static_cast<std::size_t>(buttons), answer_);
  for (int i = 0; i < buttons; ++i) {
    if (i == correctAnswerIndex) continue;
    int value;
    // For an answer of 15 this draws from 5 to 25 until the value is new. That range holds 21
    // values, the answer among them, so the loop can only end while there are no more than 21
    // buttons.
    do value = answer_ + Rand::range(-kDistractorReach, kDistractorReach + 1);
    while (usedAnswers.contains(value));
    usedAnswers.insert(value);
    values_[static_cast<std::size_t>(i)] = value;
  }

  // Undoes the marks of the last answer: the strike bar back to no width, the normal picture and
  // the text colour. The bar's tween is stopped first, or a running stretch would widen it again.
  auto refresh = [this](const std::vector<Ref<UiButton>>& row, const Sprite& normal, Color textColor) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (!row[i]) continue;
      if (Entity* bar = strikeBar(*row[i])) {
        scene().system<TweenSystem>().stopTweensOf(*bar);
        bar->transform().setLocalScale({0.f, 1.f, 1.f});
      }
      if (auto* picture = row[i]->entity().get<UiImage>()) picture->sprite = normal;
      if (UiText* t = valueText(*row[i])) {
        t->text = std::to_string(i < values_.size() ? values_[i] : 0);
        t->fontSize = fontFor(t->text);
        t->color = textColor;
      }
    }
  };
  refresh(RedAnswerButtons, RedBtnSprite, RedTextColor);
  refresh(BlueAnswerButtons, BlueBtnSprite, BlueTextColor);

  // Started last, when the question is complete. The id is kept so that red's answer can stop the
  // bot during its wait.
  if (againstBot()) aiAnswer_ = runSequence(SimulateAIAnswer(correctAnswerIndex));
}

void MathQuizController::setRow(const std::vector<Ref<UiButton>>& row, bool on) {
  for (const Ref<UiButton>& b : row)
    if (b) b->interactable = on;
}

void MathQuizController::EnableAllBtns() {
  setRow(RedAnswerButtons, true);
  // Against the bot blue's row stays off, and OnAnswerSelectedBlue refuses presses as well.
  setRow(BlueAnswerButtons, !againstBot());
}

void MathQuizController::disableButtons() {
  questionOpen_ = false;
  setRow(RedAnswerButtons, false);
  setRow(BlueAnswerButtons, false);
}

void MathQuizController::DisableAllBtns() {
  if (aiAnswer_ != 0) stopSequence(aiAnswer_);
  aiAnswer_ = 0;
  disableButtons();
}

void MathQuizController::OnAnswerSelectedRed(int selectedIndex) { answerFromButton(Side::Red, selectedIndex); }

// The bot answers for blue by itself.
void MathQuizController::OnAnswerSelectedBlue(int selectedIndex) {
  if (!againstBot()) answerFromButton(Side::Blue, selectedIndex);
}

void MathQuizController::answerFromButton(Side side, int index) {
  // Only the first answer to an open question counts.
  if (!questionOpen_) return;
  const auto& row = side == Side::Red ? RedAnswerButtons : BlueAnswerButtons;
  // Tested before the question is closed, so a bad index leaves it open and the bot still waiting.
  if (index < 0 || index >= static_cast<int>(row.size())) {
    DebugLog::write(std::string("MathQuiz: ") + (side == Side::Red ? "red" : "blue") + " has no answer button " +
                    std::to_string(index));
    return;
  }
  // Closing comes first: a second press then finds questionOpen_ false, and the bot cannot answer
  // the same question.
  DisableAllBtns();
  takeAnswer(side, index);
}

Sequence MathQuizController::SimulateAIAnswer(int correctIndex) {
  co_await wait(AIAnswerTime);
  // The bot's own answer closes the question; it must not cancel itself.
  disableButtons();
  aiAnswer_ = 0;
  int chosen = correctIndex;
  // The roll is 0 to 99: at a rate of 75, rolls 0 to 74 are right and 75 to 99 wrong. A single
  // button is excluded because the loop below would find no wrong one.
  if (Rand::range(0, 100) >= GetAICorrectnessRate() && BlueAnswerButtons.size() > 1) {
    do aiSelectedIndex = Rand::range(0, static_cast<int>(BlueAnswerButtons.size()));
    while (aiSelectedIndex == correctIndex);
    chosen = aiSelectedIndex;
  }
  takeAnswer(Side::Blue, chosen);
}

void MathQuizController::takeAnswer(Side side, int index) {
  const auto& row = side == Side::Red ? RedAnswerButtons : BlueAnswerButtons;
  const bool correct = index == correctAnswerIndex;
  // The button may be null; the point, the sound and the next question follow all the same, only
  // the marks are left out.
  UiButton* button = index < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(index)].get() : nullptr;
  if (button) markButton(*button, correct);
  if (_mathQuizManager) {
    // Red scores when red is right (true == true) or blue is wrong (false == false); otherwise the
    // point is blue's.
    const bool redScores = (side == Side::Red) == correct;  // a wrong answer gives the point away
    if (redScores) _mathQuizManager->AddRedPoint();
    else _mathQuizManager->AddBluePoint();
    popScore(redScores);
    if (correct) _mathQuizManager->PlayCorrectAnswerSound();
    else _mathQuizManager->PlayWrongAnswerSound();
  }
  if (button) showRing(side, *button, correct);
  // Scheduled even after the deciding point; GenerateNewQuestion then returns without asking.
  // Until it runs, both rows stay disabled.
  callLater("GenerateNewQuestion", kNextQuestion, [this] { GenerateNewQuestion(); });
}

// Needs _mathQuizManager to be set; takeAnswer calls it only inside that check.
void MathQuizController::popScore(bool red) {
  UiText* score = (red ? _mathQuizManager->RedPointsTxt : _mathQuizManager->BluePointsTxt).get();
  if (!score) return;
  Entity& e = score->entity();
  // Points can follow one another, so an earlier settle is stopped before the scale jumps to 1.6
  // again.
  scene().system<TweenSystem>().stopTweensOf(e);
  const Vec3 turned = e.transform().localScale();
  e.transform().setLocalScale(Vec3(kScorePopScale, kScorePopScale, turned.z));
  tween::resize(e, 1.f, kScorePopSettle).ease(Ease::BackOut);
}

void MathQuizController::markButton(UiButton& button, bool correct) {
  if (auto* picture = button.entity().get<UiImage>()) picture->sprite = correct ? CorrectAnswerBtnSprite : WrongAnswerBtnSprite;
  if (UiText* t = valueText(button)) t->color = correct ? CorrectTextColor : WrongTextColor;
  // The bar stretches from the zero width that refresh gave it, so it is drawn across the value
  // over half a second.
  if (!correct)
    if (Entity* bar = strikeBar(button)) tween::resize(*bar, kStrikeScale, kStrikeStretch);
}

// Moves the side's one ring to the chosen button and plays it in two steps: the ring grows for 1
// s, then the glow for 1 s. Both vanish at 2 s, just as kNextQuestion brings the next question.
void MathQuizController::showRing(Side side, const UiButton& button, bool correct) {
  UiImage* ring = (side == Side::Red ? RedCircle : BlueCircle).get();
  if (!ring) return;
  auto* ringRect = ring->entity().get<RectLayout>();
  auto* buttonRect = button.entity().get<RectLayout>();
  if (ringRect && buttonRect) {
    // Red's ring keeps its own height on the row; blue's takes the button's whole place.
    if (side == Side::Red) {
      ringRect->anchorMin.x = buttonRect->anchorMin.x;
      ringRect->anchorMax.x = buttonRect->anchorMax.x;
      ringRect->anchoredPosition.x = buttonRect->anchoredPosition.x;
    } else {
      ringRect->anchorMin = buttonRect->anchorMin;
      ringRect->anchorMax = buttonRect->anchorMax;
      ringRect->anchoredPosition = buttonRect->anchoredPosition;
    }
  }
  // Only the hue changes; the image keeps its own alpha, as the glow does below.
  ring->color = (correct ? GreenColor : RedColor).withAlpha(ring->color.a);
  Entity* glow = glowOf(*ring);
  auto& tweens = scene().system<TweenSystem>();
  tweens.stopTweensOf(ring->entity());
  ring->entity().transform().setLocalScale(Vec3(0.f));
  tween::resize(ring->entity(), 1.f, kRingGrow);
  if (!glow) return;
  if (auto* g = glow->get<UiImage>()) g->color = (correct ? GreenColor : RedColor).withAlpha(g->color.a);
  tweens.stopTweensOf(*glow);
  glow->transform().setLocalScale(Vec3(0.f));
  // The callback runs about two seconds later, so it holds Refs and tests them instead of trusting
  // plain pointers.
  Ref<Entity> ringRef(&ring->entity()), glowRef(glow);
  tween::resize(*glow, kGlowScale, kGlowGrow).delay(kGlowDelay).whenDone([ringRef, glowRef] {
    if (ringRef) ringRef->transform().setLocalScale(Vec3(0.f));
    if (glowRef) glowRef->transform().setLocalScale(Vec3(0.f));
  });
}

}  // namespace duel::mathquiz
