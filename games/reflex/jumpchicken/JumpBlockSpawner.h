#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace duel {

class JumpBlock;
class JumpChickenManager;

// A block template: how to build one, and its box collider's height (the
// tower's spacing is worked out from it before the block exists).
struct JumpBlockTemplate {
  Recipe recipe;
  float height = 1.f;
};

// A tower's block source. It sends a new block every timeToSpawn seconds,
// while fewer than maxBlocksMoving of its blocks slide, each at the height
// just above the tower's top. Blocks go to the scene's root, not under the
// spawner: switching the spawner off during a knock-off stops new blocks
// and leaves the tower standing.
class JumpBlockSpawner : public Component {
 public:
  Ref<JumpChickenManager> manager;
  JumpBlockTemplate blockPrefab1, blockPrefab2;
  std::vector<Ref<JumpBlock>> blocks;  // in creation order: the last one is the top
  Vec3 firstBlockPos{0.f};
  Ref<Entity> firstTarget;
  float timeToSpawn = 1.f;
  float xValue = 0.f;
  std::vector<float> spawnPosX;
  float time = 0.f;
  int moverIndex = -1;
  int maxBlocksMoving = 2;

  // The share of plain blocks: a roll above this (of 1 … 100) is one.
  static constexpr int kPlainAbove = 30;
  // Each new block's centre sits this many of each block's heights above the last.
  static constexpr float kSpacing = 0.75f;

  void CreateBlock();
  bool AreBlocksMoving() const;

  void onFirstFrame() override { CreateBlock(); }
  void onFrame() override;

 private:
  JumpBlock* Make(const JumpBlockTemplate& from, Vec3 at, Vec3 target);
};

}  // namespace duel
