/*
 * Compares the wanted state with the last one and queues the difference on Input as a landing,
 * move or lift.
 */
#include "engine/input/VirtualFinger.h"

#include "engine/input/Input.h"

namespace duel {

void VirtualFinger::update(Input& input, bool down, glm::vec2 p) {
  if (down && !down_) input.virtualFingerDown(id_, p);
  else if (down && p != pos_) input.virtualFingerMove(id_, p);
  else if (!down && down_) input.virtualFingerUp(id_, p);
  down_ = down;
  pos_ = p;
}

}  // namespace duel
