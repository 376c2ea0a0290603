#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "shell/Level.h"

namespace duel {

class PullTheRopeRedController;
class PullTheRopeBlueController;
class PullTheRopeBotController;
class PullTheRopeLegsFollowing;
class PullTheRopeHeave;

// Runs a tug of war: three rounds, each opened by the count-down and decided
// when the rope's marker reaches a side's line, with the line lit, a pause
// and a fade between rounds, and the win sequence after the third round
// (all three are played, even after a 2-0). Level keeps the rounds won
// (RedPoints, BluePoints) and the rounds played (TotalPointsCounter); all
// three start from 0 whenever the scene starts.
class PullTheRopeManager : public Level {
 public:
  bool isPlayervsPlayer = false;
  Ref<PullTheRopeRedController> _redController;
  Ref<PullTheRopeBlueController> _blueController;
  Ref<PullTheRopeBotController> _botController;
  Ref<Entity> MovingPart;     // the rope
  Ref<Entity> MovingPartPos;  // its local position is where the rope starts each round
  Ref<Entity> TopTargetLine, BottomTargetLine;
  // Each line's lit picture, shown while the round it decided is over.
  Ref<Entity> TopTargetLineLight, BottomTargetLineLight;
  Ref<ParticleSystem> RedTapParticles, BlueTapParticles;
  Ref<PullTheRopeLegsFollowing> _pullTheRopeLegsFollowing;
  Ref<AudioSource> RedTapSound, BlueTapSound;
  // Each team's pullers, thrown back a little by every pull of theirs.
  Ref<PullTheRopeHeave> RedHeave, BlueHeave;
  // "TAP!" on blue's half, shown only to a blue player.
  Ref<Entity> BlueTapHint;

  static constexpr int kRounds = 3;
  // The lit line and the whistle hold the screen this long before the fade.
  static constexpr float kRoundEndPause = 2.f;
  // Each half of the fade, out and back in: a quick blink, not a wait.
  static constexpr float kFadeSeconds = 0.05f;

  // Between rounds: the pause, the fade out, everything back on the middle,
  // the fade in and a fresh count-down. Once per round end.
  void ResetFunc();
  // The round a side has just won: whistle, scores shown, the round counted,
  // then the next round or, after the third, the winner.
  void EndOfRound();
  // Shows the lit picture of the line the rope has reached.
  void LightLine(const Ref<Entity>& line);

  // A side's pull seen and heard: its sparks, its team's heave, its sound.
  void PlayRedTapSound();
  void PlayBlueTapSound();
  void PlayWhistleSound();

 protected:
  void OnSceneStart() override;

 private:
  void placeForNextRound();
};

}  // namespace duel
