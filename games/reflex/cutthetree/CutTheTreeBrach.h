#pragma once
#include "engine/core/Component.h"

namespace duel {

enum class RedBranchPositionSide { left = 0, right = 1 };

// Which side of the trunk a branch sticks out of. The picture shows it by the
// branch's horizontal scale: the right side is the template mirrored.
class CutTheTreeBrach : public Component {
 public:
  RedBranchPositionSide redBranchPositionSide = RedBranchPositionSide::left;

  // 0 is left, 1 right; any other value changes nothing.
  void SetBranchSide(int n);
};

}  // namespace duel
