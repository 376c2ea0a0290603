#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/Level.h"

namespace duel {

// Runs a flappy jump match: play is open from the first frame (the hoops
// come at once), ten points win, and the win sequence is Level's. When the
// scene starts it hands blue's ball to its controller (two players) or to
// the bot. The points are Level's and start from 0 with the scene.
class FlappyJumpManager : public Level {
 public:
  Ref<Entity> _flappyRed, _flappyBlue;
  bool isPlayervsPlayer = false;
  // The game's own sounds and the sign of a point.
  Ref<AudioSource> RedJumpSound, BlueJumpSound, ScoreSound;
  Ref<SpriteRenderer> RedPointSign, BluePointSign;
  Ref<ParticleSystem> RedPointBurst, BluePointBurst;

  static constexpr int kWinPoints = 10;
  // The "+1" drifts this far towards its scorer over this long while it fades.
  static constexpr float kSignRise = 0.9f;
  static constexpr float kSignSeconds = 0.8f;

  // The match has its winner: nothing scores any more.
  bool isGameOver() const { return winSequenceStarted(); }
  // A point's sign and sparkle where the hoop was scored, in the scorer's colour.
  void ShowPoint(bool red, Vec3 at);
  void PlayJumpSound(bool red);

 protected:
  int WinTarget() const override { return kWinPoints; }
  void OnSceneStart() override;
  // Play does not wait for a count-down.
  bool SkipCountDown() const override { return true; }
  void StartPlay() override;
};

}  // namespace duel
