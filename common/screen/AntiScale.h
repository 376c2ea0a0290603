#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace duel {

// An obstacle on a track that is stretched sideways: 0.2 s after the scene
// starts it undoes its parent's horizontal stretch and then takes a random
// place across the middle of the screen, never within 1 unit of the centre.
class AntiScale : public Component {
 public:
  Ref<Entity> scaleRef;  // the stretched parent
  float scale = 1.f;

  // Scale (scale / scaleRef's x scale, scale, scale), then PlaceX.
  void RevertScale();
  // Local position (x, 0, 0), x drawn between the world x of viewport 0.3
  // and that of viewport 0.7 until it lies at least 1 unit off the middle.
  void PlaceX();

  void onFirstFrame() override;

  static constexpr float kRevertDelay = 0.2f;
  static constexpr float kKeepClear = 1.f;  // no obstacle closer to the middle than this
  // Draws before giving up on a band too narrow to leave the middle: the
  // place then is the nearest one that keeps clear of it.
  static constexpr int kMaxDraws = 100;
};

}  // namespace duel
