#include "common/motion/My_Shaker.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

namespace duel {

void My_Shaker::Jelly_shake() {
  // A jolt that comes while one plays takes its place.
  jolt_.stop();
  ShakeSettings jelly{
      .strength = Vec3(kStrength), .vibrato = kVibrato, .randomness = kRandomness, .fadeOut = true, .snap = false};
  jolt_ =
      tween::shake(entity(), kSeconds, jelly).whenDone([this] { transform().setPosition(kRestPosition); }).tieTo(*this);
}

}  // namespace duel
