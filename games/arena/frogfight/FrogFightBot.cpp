#include "games/arena/frogfight/FrogFightBot.h"

#include <limits>

#include "engine/core/Entity.h"
#include "games/arena/frogfight/FrogFightBeeSpawner.h"
#include "games/arena/frogfight/FrogFightLeaf.h"
#include "shell/GameManager.h"

namespace duel {

FrogFightLeaf* FrogFightBot::blueCurrentLeaf() const { return controller ? controller->blueCurrentLeaf.get() : nullptr; }
bool FrogFightBot::isBlueJumping() const { return !controller || controller->isBlueJumping; }

// Only the bot's match plans: with two players blue's half is a player's.
void FrogFightBot::onFirstFrame() {
  const GameManager& gm = GameManager::Instance();
  if (gm.IsPlayerVsPlayer) {
    setEnabled(false);
    return;
  }
  const int level = gm.DifficultyStatus;
  if (level < 0 || level > 2) return;
  difficulty = static_cast<Difficulty>(level);
  callRepeating("SetLeafPath", kFirstPlan, kPlanEvery[level], [this] { SetLeafPath(); });
}

void FrogFightBot::onDisabled() { cancelCall("SetLeafPath"); }

void FrogFightBot::onFrame() { MoveBlueFrog(); }

// ---- the plan ------------------------------------------------------------------------

const std::vector<Ref<FrogFightLeaf>>* FrogFightBot::GetCloseLeaves(const FrogFightLeaf* _leaf) const {
  if (!_leaf) return nullptr;
  for (const CLoseLeaves& row : closeLeaves)
    if (row.leaf.get() == _leaf) return &row.closeLeaves;
  return nullptr;
}

void FrogFightBot::GetFlies() {
  filledPositions.clear();
  if (!spawner) return;
  for (int i : spawner->GetFilledPositions()) filledPositions.push_back(spawner->spawnPositions[static_cast<std::size_t>(i)]);
}

// The bee spot nearest the bot's leaf; the earlier spot on a tie.
Entity* FrogFightBot::GetSingleFlyParent() {
  const FrogFightLeaf* here = blueCurrentLeaf();
  if (!here) return nullptr;
  const Vec2 from = here->transform().position2();
  Entity* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Ref<Entity>& spot : filledPositions) {
    if (!spot) continue;
    const float d = glm::distance(from, spot->transform().position2());
    if (d < bestDistance) {
      bestDistance = d;
      best = spot.get();
    }
  }
  return best;
}

// The first leaf of array1 (in its order) that is also in array2; its place
// in each goes to array1Index and array2Index.
bool FrogFightBot::IsAnyLeafEqual(const std::vector<Ref<FrogFightLeaf>>& array1,
                                  const std::vector<Ref<FrogFightLeaf>>& array2) {
  for (std::size_t i = 0; i < array1.size(); ++i) {
    if (!array1[i]) continue;
    for (std::size_t j = 0; j < array2.size(); ++j) {
      if (array1[i].get() == array2[j].get()) {
        array1Index = static_cast<int>(i);
        array2Index = static_cast<int>(j);
        return true;
      }
    }
  }
  return false;
}

// A way to the nearest bee: one jump onto a leaf of a pair straddling it
// (or two when none is in reach), then the jump across. A pond table that
// is missing, empty or names no leaf the bot can use leaves it without a
// plan, sitting where it is.
void FrogFightBot::SetLeafPath() {
  FrogFightLeaf* here = blueCurrentLeaf();
  if (!here) return;
  const std::vector<Ref<FrogFightLeaf>>* near = GetCloseLeaves(here);
  pathList.clear();
  if (!near || near->empty()) return;
  GetFlies();
  Entity* fly = GetSingleFlyParent();
  if (!fly || flyPairs.empty()) return;
  const PairsCloseToFly* row = &flyPairs.front();
  for (const PairsCloseToFly& r : flyPairs)
    if (r.fly.get() == fly) {
      row = &r;
      break;
    }
  const std::vector<Pair>& pairs = row->pairs;

  const Pair* across = nullptr;
  for (const Pair& pair : pairs) {
    if (pair.leaves.size() == 2 && IsAnyLeafEqual(*near, pair.leaves)) {
      pathList.push_back(pair.leaves[static_cast<std::size_t>(array2Index)]);
      across = &pair;
      break;
    }
  }
  if (!across) {
    // Two jumps: the last pair reached through a leaf in reach wins, with its first such leaf.
    int via = -1, viaPairSide = 0;
    for (const Pair& pair : pairs) {
      if (pair.leaves.size() != 2) continue;
      for (std::size_t l = 0; l < near->size(); ++l) {
        const std::vector<Ref<FrogFightLeaf>>* next = GetCloseLeaves((*near)[l].get());
        if (next && IsAnyLeafEqual(*next, pair.leaves)) {
          across = &pair;
          via = static_cast<int>(l);
          viaPairSide = array2Index;
          break;
        }
      }
    }
    if (!across) return;
    array2Index = viaPairSide;
    pathList.push_back((*near)[static_cast<std::size_t>(via)]);
    pathList.push_back(across->leaves[static_cast<std::size_t>(array2Index)]);
  }
  pathList.push_back(across->leaves[array2Index != 0 ? 0 : 1]);
  ClearSelfLeafFromPath();
}

// Drops the entries that are the bot's own leaf (of two equal neighbours
// the second stays, as the walk steps on past a removal).
void FrogFightBot::ClearSelfLeafFromPath() {
  const FrogFightLeaf* here = blueCurrentLeaf();
  for (std::size_t i = 0; i < pathList.size(); ++i)
    if (pathList[i].get() == here) pathList.erase(pathList.begin() + static_cast<std::ptrdiff_t>(i));
  lastPath = pathList;
  currentPathIndex = 0;
}

// ---- the jump ---------------------------------------------------------------------------

Entity* FrogFightBot::BlueRayCasting() {
  if (!controller) return nullptr;
  Entity* hit = controller->BlueRayCasting();
  hittedObjBlue = controller->hittedObjBlue;
  hitCenterBlue = controller->hitCenterBlue;
  hitLeftBlue = controller->hitLeftBlue;
  hitRightBlue = controller->hitRightBlue;
  return hit;
}

// Waits, turning with its leaf, until the aim meets the planned leaf. Never
// while blue is jumping, in the water or climbing back, and never at a leaf
// that has gone from the pond.
void FrogFightBot::MoveBlueFrog() {
  if (isCalled || isBlueJumping() || !blueCurrentLeaf() || pathList.empty()) return;
  const auto index = static_cast<std::size_t>(currentPathIndex);
  if (index >= pathList.size() || !pathList[index]) return;
  Entity* hit = BlueRayCasting();
  FrogFightLeaf* leaf = hit ? hit->get<FrogFightLeaf>() : nullptr;
  if (!leaf || leaf != pathList[index].get()) return;
  isCalled = true;
  controller->landOn(false, *leaf, [this] { isCalled = false; });
}

void FrogFightBot::ResetBluePlayer() {
  if (controller) controller->ResetBluePlayer();
}

}  // namespace duel
