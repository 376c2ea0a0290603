#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace duel {

class Entity;
class FrogFightLeaf;

// The pond as the bot reads it, worked out by the scene from where the
// leaves and the bee spots lie.

// The leaves a frog can reach from `leaf` in one jump.
struct CLoseLeaves {
  Ref<FrogFightLeaf> leaf;
  std::vector<Ref<FrogFightLeaf>> closeLeaves;
};

// Two leaves on either side of a bee spot: a jump from one to the other
// passes over the bee.
struct Pair {
  std::vector<Ref<FrogFightLeaf>> leaves;
};

// Every pair that crosses the bee spot `fly`.
struct PairsCloseToFly {
  Ref<Entity> fly;
  std::vector<Pair> pairs;
};

}  // namespace duel
