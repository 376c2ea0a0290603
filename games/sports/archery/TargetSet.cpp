#include "games/sports/archery/TargetSet.h"

#include "games/sports/archery/ArcheryManager.h"

namespace duel {

void TargetSet::CheckCount() {
  ArcheryManager* m = ArcheryManager::inst.get();
  // Only the set in play is replaced, and only once.
  if (!m || m->currentSet.get() != this || targets.empty()) return;
  if (count >= static_cast<int>(targets.size())) m->SpawnTargets();
}

}  // namespace duel
