#pragma once
#include "engine/audio/AudioSource.h"
#include "games/arena/starcatcher/StarCatcherController.h"
#include "shell/Level.h"

namespace duel {

// Runs a star catcher match on the count-down flow: play opens when the
// count-down ends, each caught star is a point with its chime, and the first
// side to 7 wins. The win stops the two engines and the black hole's hum
// before its longer first wait. The points are the ones Level keeps.
class StarCatcherManager : public Level {
 public:
  Ref<StarCatcherController> _spaceFightController;
  bool isPlayervsPlayer = false;
  Ref<Entity> BlueJoystick;  // shown only when blue is a second player
  Ref<AudioSource> HitSound, StarSound, RocketSound, AiRocketSound, BlackholeSound;

  static constexpr int kWinPoints = 7;
  // From the winning catch to the win panel: the last star's chime and the
  // rockets coasting on get a moment before the fanfare.
  static constexpr float kWinPanelWait = 2.5f;

  // A point for a side, with the star's chime.
  void AddRedPoint();
  void AddBluePoint();
  void PlayHitSound();
  void PlayStarSound();

 protected:
  int WinTarget() const override { return kWinPoints; }
  float WinFirstWait() const override { return kWinPanelWait; }
  void OnWinBegins(bool redWon) override;
  void OnSceneStart() override;
  void StartPlay() override;
};

}  // namespace duel
