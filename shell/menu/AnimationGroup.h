#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace duel {

// The "how to play" frames of one catalogue entry.
struct AnimationGroup {
  std::string Name;
  std::vector<Sprite> frames;
};

}  // namespace duel
