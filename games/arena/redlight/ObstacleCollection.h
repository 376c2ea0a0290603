#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace duel {

class Entity;

// One obstacle row of the track: the alternatives for it, all inactive in
// the scene until the manager picks one of them for this race.
struct ObstacleCollection {
  std::vector<Ref<Entity>> objects;
};

}  // namespace duel
