/*
 * Both trees share one set of steps: red() and blue() bundle a tree's template, recipe, parent and
 * numbers, and spawnFirst and spawnNew work on that bundle. The first frame fills both trees;
 * later calls add one branch each. Either way make creates the branch, and lastBranch, a reference
 * into the component, carries the newest side to the next call.
 */
#include "games/reflex/cutthetree/CutTheTreeBrachesSpawn.h"

#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "games/reflex/cutthetree/CutTheTreeBrach.h"

namespace duel {

void CutTheTreeBrachesSpawn::onFirstFrame() {
  SpawnRedBranches();
  SpawnBlueBranches();
}

CutTheTreeBrachesSpawn::Tree CutTheTreeBrachesSpawn::red() {
  return {redBranchPrefab, redBranchRecipe, redBranchParent, numberOfRedBranches, redBranchSpacing, redBranchYOffset,
          redLastBranch};
}
CutTheTreeBrachesSpawn::Tree CutTheTreeBrachesSpawn::blue() {
  return {blueBranchPrefab, blueBranchRecipe, blueBranchParent, numberOfblueBranches, blueBranchSpacing,
          blueBranchYOffset, blueLastBranch};
}

void CutTheTreeBrachesSpawn::SpawnRedBranches() { spawnFirst(red()); }
void CutTheTreeBrachesSpawn::SpawnBlueBranches() { spawnFirst(blue()); }
void CutTheTreeBrachesSpawn::SpawnNewRedBranch() { spawnNew(red(), true); }
void CutTheTreeBrachesSpawn::SpawnNewBlueBranch() { spawnNew(blue(), false); }

// The first branches all stick out of the same side, a segment apart.
void CutTheTreeBrachesSpawn::spawnFirst(const Tree& t) {
  if (!t.prefab || !t.parent) return;
  rand = Rand::range(0, 2);
  t.lastBranch = rand;
  const Vec3 at = t.prefab->transform().position();
  for (int i = 0; i < t.count; ++i) {
    yOffset = t.spacing * static_cast<float>(i) + t.offset;
    make(t, Vec3(at.x, at.y + yOffset, 0.f), rand);
  }
}

void CutTheTreeBrachesSpawn::spawnNew(const Tree& t, bool farEndIsTop) {
  if (!t.prefab || !t.parent) return;
  // The far end of the tree; a tree without branches grows again from its template.
  std::optional<float> farEnd;
  for (Transform* child : t.parent->transform().children()) {
    // A branch marked for destruction can still be among the children; counted, it would shift the
    // far end.
    if (child->entity().isDestroying()) continue;
    const float y = child->position().y;
    if (!farEnd || (farEndIsTop ? y > *farEnd : y < *farEnd)) farEnd = y;
  }
  rand = Rand::range(0, 2);
  const float from = farEnd.value_or(t.prefab->transform().position().y);
  // With spacing -0.9 and a far end at 1.8, the same side gives 2.7 and the other side 3.6.
  const float newY = rand == t.lastBranch ? from - t.spacing : from - 2.f * t.spacing;
  t.lastBranch = rand;
  make(t, Vec3(t.prefab->transform().position().x, newY, 0.f), rand);
}

void CutTheTreeBrachesSpawn::make(const Tree& t, Vec3 at, int side) {
  branchPosition = at;
  Entity* e = scene().spawn(t.recipe, at, t.parent.get(), "Branch");
  if (side == 1) {
    // The right side needs a negative x scale whatever sign the recipe's scale has, hence -abs and
    // not a plain minus.
    Vec3 s = e->transform().localScale();
    e->transform().setLocalScale(Vec3(-std::abs(s.x), s.y, s.z));
  }
  if (auto* b = e->get<CutTheTreeBrach>()) b->SetBranchSide(side);
  obj = e;
}

}  // namespace duel
