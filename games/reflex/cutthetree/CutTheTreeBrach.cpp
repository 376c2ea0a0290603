/*
 * Stores a branch's side from a drawn number; its picture is not touched here.
 */
#include "games/reflex/cutthetree/CutTheTreeBrach.h"

namespace duel {

void CutTheTreeBrach::SetBranchSide(int n) {
  if (n == 0) redBranchPositionSide = RedBranchPositionSide::left;
  if (n == 1) redBranchPositionSide = RedBranchPositionSide::right;
}

}  // namespace duel
