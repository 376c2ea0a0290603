#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"

namespace duel {

class StarCatcherManager;
class StarCatcherRocketController;

// Opens the black hole 10 s after the scene starts and again 10 to 15 s
// after each closing, each time for 7.5 s at a new place near the middle.
// A rocket it catches stays caught until it closes.
class StarCatcherBlackholeManager : public Component {
 public:
  Ref<StarCatcherManager> _starCatcherManager;
  Ref<Entity> blackholeObj;  // inactive while closed
  Ref<Camera> mainCamera;
  std::array<Ref<StarCatcherRocketController>, 2> _rockets;
  Ref<AudioSource> BlackholeSound;
  Vec3 randomPosition{0.f}, worldPosition{0.f};

  static constexpr float kFirstOpening = 10.f;
  static constexpr float kOpenFor = 7.5f;
  static constexpr float kNextOpeningMin = 10.f, kNextOpeningMax = 15.f;
  static constexpr float kViewportMin = 0.3f, kViewportMax = 0.75f;

  // Opens the hole while play is on (a call left over from before the win does nothing).
  void EnableWithWait();
  void DisableBlackHole();
  bool isOpen() const;

  void onFirstFrame() override;
};

}  // namespace duel
