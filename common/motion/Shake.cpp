#include "common/motion/Shake.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace duel {

void Shake::begin(Entity* object, float seconds, bool depth) {
  if (!object) return;
  // A new shake while one runs: the same object keeps the home it had before
  // the first one (its present place is a jittered one); another object
  // sends the first one home. Either way the earlier end is dropped.
  if (isShaking && shakeObject.get() != object) ShakingOff();
  if (!isShaking || shakeObject.get() != object) defaultPosition = object->transform().localPosition();
  cancelCall("ShakingOff");
  shakeObject = Ref<Entity>(object);
  isShaking = true;
  is3D = depth;
  callLater("ShakingOff", seconds, [this] { ShakingOff(); });
}

void Shake::SetShakeValues(float newSpeed, float newIntensity) {
  speed = newSpeed;
  intensity = newIntensity;
}

void Shake::ShakingOff() {
  isShaking = false;
  if (shakeObject) shakeObject->transform().setLocalPosition(defaultPosition);
}

void Shake::onFrame() {
  if (!isShaking || !shakeObject) return;
  float t = speed * static_cast<float>(gameClock().runTime);
  shakeObject->transform().setLocalPosition(
      intensity * Vec3(perlinNoise(t, 1.f), perlinNoise(t, 2.f), is3D ? perlinNoise(t, 3.f) : 0.f));
}

}  // namespace duel
