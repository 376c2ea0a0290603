#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "games/sports/archery/ArcheryTarget.h"

namespace duel {

// Targets placed together; when the last one breaks the manager puts a new
// set in its place, even in the middle of a round.
class TargetSet : public Component {
 public:
  std::vector<Ref<ArcheryTarget>> targets;
  int count = 0;  // targets broken so far

  void CheckCount();
};

}  // namespace duel
