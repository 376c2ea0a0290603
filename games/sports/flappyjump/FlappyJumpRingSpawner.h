#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "games/sports/flappyjump/FlappyJumpRing.h"

namespace duel {

class FlappyJumpBot;

// Sends a hoop in from the right at a steady pace, chosen once a match, at
// a random height; keeps the list of hoops on the screen and shares it with
// the bot.
class FlappyJumpRingSpawner : public Component {
 public:
  Recipe ringPrefab;
  float spawnRate = 2.f;
  float timer = 0.f;
  float xPos = 5.f;
  float bottomRange = 0.f, upperRange = 0.f;
  Ref<FlappyJumpBot> _flappyJumpBot;
  std::shared_ptr<FlappyJumpHoops> hoops = std::make_shared<FlappyJumpHoops>();
  static inline Ref<FlappyJumpRingSpawner> instance;
  Ref<FlappyJumpRing> ring;
  float yPos = 0.f;

  // The pace of the hoops, drawn once when the match starts.
  static constexpr float kMinSpawnRate = 4.f;
  static constexpr float kMaxSpawnRate = 6.f;
  // A scored hoop stays until its fade is over.
  static constexpr float kRemoveDelay = 0.5f;

  void SpawnRing();
  // Takes a hoop off the list at once and destroys it once it has faded.
  void RemoveHopeFromList(FlappyJumpRing* hoop);

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
