#pragma once
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/RectLayout.h"
#include "games/board/mathquiz/MathQuizController.h"
#include "games/board/mathquiz/MathQuizManager.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

using namespace duel::mathquiz;

// The real math quiz scene in the harness, for two players or against the
// bot, with a stand-in menu at build index 1.
struct MathQuizFixture : GameFixture {
  // Loads the scene and runs its first frame; the seed draws the questions.
  void open(bool players, int difficulty = 1, std::uint64_t seed = 1, Vec2 screen = kPhone) {
    openGame("MathQuiz", modeOf(players), difficulty, {.screen = screen, .seed = seed});
  }
  // Opens and runs the count-down out: the first question is up.
  void play(bool players, int difficulty = 1, std::uint64_t seed = 1) {
    open(players, difficulty, seed);
    runTo(Level::kCountDownLength);
    ASSERT_TRUE(ctrl().questionOpen());
  }

  MathQuizController& ctrl() { return *h.findComponent<MathQuizController>(); }
  MathQuizManager& manager() { return *h.findComponent<MathQuizManager>(); }
  UiButton& button(bool red, int i) {
    auto& row = red ? ctrl().RedAnswerButtons : ctrl().BlueAnswerButtons;
    return *row[static_cast<std::size_t>(i)];
  }
  UiText& valueText(bool red, int i) { return *button(red, i).entity().transform().child(0)->entity().get<UiText>(); }
  Entity& strikeBar(bool red, int i) { return button(red, i).entity().transform().child(1)->entity(); }
  int wrongIndex() { return (ctrl().correctAnswerIndex + 1) % static_cast<int>(ctrl().RedAnswerButtons.size()); }

  // A finger taps the button where it is drawn.
  void tapButton(bool red, int i, int finger = 0) {
    Vec4 r = button(red, i).entity().get<RectLayout>()->screenRect();
    h.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f}, finger);
  }
  // Waits for the next question to open.
  bool waitForQuestion(float seconds = 3.f) { return h.runUntil([this] { return ctrl().questionOpen(); }, seconds); }
};

}  // namespace duel::testing
