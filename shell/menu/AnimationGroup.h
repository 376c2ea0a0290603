#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace duel {

// The "how to play" frames of one catalogue entry.
struct AnimationGroup {
  std::string Name;
  std::vector<Sprite> frames;
  // Paints the frames when they are first shown (empty: they are there already).
  std::function<std::vector<Sprite>()> makeFrames;
};

}  // namespace duel
