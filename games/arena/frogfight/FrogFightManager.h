#pragma once
#include <array>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arena/frogfight/FrogFightFrog.h"
#include "shell/Level.h"

namespace duel {

class FrogFightController;

// Runs a frog fight: the count-down over the pond, the bees' points as the
// frogs eat them, and the first side past 9 points wins. Level keeps the
// points, the texts, the panels and the shared sounds; the frogs are placed
// a second into the scene by the controller and play on under the win
// panel, but nothing scores once a side has won.
class FrogFightManager : public Level {
 public:
  bool isPlayervsPlayer = false;
  Ref<FrogFightController> _frogFightController;
  Ref<AudioSource> FrogJumpSound, FrogWaterSound;
  // Our own: the gulp of an eaten bee and the "+N" that rises where it was,
  // in the eater's colour (entry n − 1 for n points).
  Ref<AudioSource> BeeEatenSound;
  Ref<SpriteRenderer> RedPointPop, BluePointPop;
  std::array<Sprite, 3> RedPopSprites, BluePopSprites;

  static constexpr int kWinAbove = 9;  // a side with more points than this has won
  static constexpr float kPopRise = 0.8f, kPopSeconds = 0.7f;

  void AddRedPoint(std::int32_t p);
  void AddBluePoint(std::int32_t p);
  void PlayFrogJumpSound();
  void PlayFrogWaterSound();
  // The bee a frog of `eater`'s side ate at `where`, worth `points`.
  void showBeeEaten(FrogType eater, std::int32_t points, Vec2 where);

 protected:
  void OnSceneStart() override;

 private:
  void addPoints(bool red, std::int32_t p);
};

}  // namespace duel
