#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class StarCatcherManager;
class StarCatcherRocketController;

// Places the stars, one at a time: the first 5 s after the scene starts,
// each next one a few seconds after a catch, somewhere well inside the
// screen, and tells the blue rocket (the bot's) where it is.
class StarCatcherStarSpawner : public Component {
 public:
  Ref<StarCatcherManager> _starCatcherManager;
  Ref<StarCatcherRocketController> _aiRocket;
  Recipe starPrefab;
  Ref<Camera> mainCamera;
  Vec3 randomPosition{0.f}, worldPosition{0.f};
  Ref<Entity> obj;  // the last star placed
  // Sparks where a star is caught, tinted for the side that caught it.
  Ref<ParticleSystem> catchBurst;

  static constexpr float kFirstStarDelay = 5.f;
  static constexpr float kNextStarMin = 2.f, kNextStarMax = 5.f;
  // Viewport share each way: clear of the edges, where a star would sit half
  // off the screen and under the scores.
  static constexpr float kViewportMin = 0.2f, kViewportMax = 0.85f;

  // After a catch: the next star in 2 to 5 s while play is on, and never a
  // second one waiting.
  void InstantiateStar();
  void InstantiateWithWait();
  // A star was caught: it is gone for the bot at once, with sparks in the catcher's colour.
  void StarCaught(const Entity& star, Color side);

  void onFirstFrame() override;
};

}  // namespace duel
