#pragma once
#include "games/reflex/pulltherope/PullTheRopeMover.h"

namespace duel {

class PullTheRopeRedController;

// The computer's pulls for blue: one every `pullInterval` seconds of game
// time, never missing a beat, each a step towards the top. Every bot pull
// stops red's running movement (red's pulls never stop the bot's), and its
// very first pull of the match only makes the sound.
class PullTheRopeBotController : public PullTheRopeMover {
 public:
  PullTheRopeBotController() { speed = 4.f; }

  Ref<PullTheRopeRedController> _pullTheRopeRedController;
  float pullInterval = 0.25f;  // seconds between pulls, from the difficulty
  float nextPullTime = 0.f;    // scene time of the next pull
  int pullCounter = 0;         // pulls so far this match

  // Easy 0.4 s, Medium 0.18 s, Hard 0.1 s between pulls; 0.25 s otherwise.
  void SetLevelDifficultyFunc();
  static float intervalFor(int difficulty);
  // One pull.
  void PullTheRopeAiFunc();

  void onFirstFrame() override;
  void onFrame() override;

 private:
  float now() const;
};

}  // namespace duel
