#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace duel {

// Grows the branches of both trees: a first few on one side when the scene
// starts, then one at the far end of a tree each time a branch is cut. A
// branch on the same side as the newest one grows a segment beyond it; one
// on the other side two segments beyond, so a free segment lies between two
// branches on opposite sides and a lumberjack always has time to switch.
class CutTheTreeBrachesSpawn : public Component {
 public:
  // Each tree's template: where its branches line up (the object's world
  // position), and the recipe of a branch.
  Ref<Entity> redBranchPrefab;
  Recipe redBranchRecipe;
  Ref<Entity> redBranchParent;  // carried by red's tree
  int numberOfRedBranches = 4;
  float redBranchSpacing = -0.9f;
  float redBranchYOffset = 0.9f;
  Ref<Entity> blueBranchPrefab;
  Recipe blueBranchRecipe;
  Ref<Entity> blueBranchParent;
  int numberOfblueBranches = 4;
  float blueBranchSpacing = -0.9f;
  float blueBranchYOffset = 0.9f;
  int rand = 0;  // the side drawn last: 0 left, 1 right
  Ref<Entity> obj;  // the branch made last
  Vec3 branchPosition{0.f};
  float yOffset = 0.f;
  int redLastBranch = 0, blueLastBranch = 0;  // the side of each tree's newest branch

  void SpawnRedBranches();
  void SpawnNewRedBranch();
  void SpawnBlueBranches();
  void SpawnNewBlueBranch();

  void onFirstFrame() override;

 private:
  struct Tree {
    const Ref<Entity>& prefab;
    const Recipe& recipe;
    const Ref<Entity>& parent;
    int count;
    float spacing, offset;
    int& lastBranch;
  };
  Tree red();
  Tree blue();
  void spawnFirst(const Tree& t);
  // `farEndIsTop`: red's tree grows upwards, blue's downwards.
  void spawnNew(const Tree& t, bool farEndIsTop);
  void make(const Tree& t, Vec3 at, int side);
};

}  // namespace duel
