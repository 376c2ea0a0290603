#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace duel {

// Jitters an object for a while with smooth noise and then puts it back
// exactly where it was. While shaking, the object's local position is
// intensity × (noise, noise, 0) (or a third noise with 3D), so it trembles
// inside a cube of side `intensity` next to its parent's origin.
class Shake : public Component {
 public:
  Ref<Entity> shakeObject;
  bool isShaking = false;
  bool is3D = false;
  Vec3 defaultPosition{0.f};  // local, restored at the end
  float speed = 5.f;
  float intensity = 0.1f;

  void Shake2D(Entity* object, float seconds) { begin(object, seconds, false); }
  void Shake3D(Entity* object, float seconds) { begin(object, seconds, true); }
  void SetShakeValues(float newSpeed, float newIntensity);
  void ShakingOff();

  void onFrame() override;
  void onDisabled() override { ShakingOff(); }

 private:
  void begin(Entity* object, float seconds, bool depth);
};

}  // namespace duel
