#pragma once
#include "engine/audio/AudioSource.h"
#include "shell/Level.h"

namespace duel::mathquiz {

class MathQuizController;

// The match around the questions: the count-down, then the first question;
// the first side to ten points wins, with a short first wait before the panel.
class MathQuizManager : public Level {
 public:
  static constexpr int kWinTarget = 10;
  static constexpr float kWinFirstWait = 1.f;

  Ref<MathQuizController> _mathQuizController;
  bool isPlayervsPlayer = false;
  Ref<AudioSource> CorrectAnswerSound;
  Ref<AudioSource> WrongAnswerSound;

  void PlayCorrectAnswerSound();
  void PlayWrongAnswerSound();

 protected:
  int WinTarget() const override { return kWinTarget; }
  float WinFirstWait() const override { return kWinFirstWait; }
  void OnSceneStart() override;
  void StartPlay() override;
};

}  // namespace duel::mathquiz
