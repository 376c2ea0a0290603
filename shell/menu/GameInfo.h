#pragma once
#include <functional>

#include "shell/GameRegistry.h"
#include <string>

#include "engine/render/Texture.h"

namespace duel {

// One entry of the catalogue: the game and the pictures the menu shows for it.
struct GameInfo {
  std::string gameName;  // becomes CurrentGameName and names the game in every report
  Sprite buttonSprite;
  int buildIndex = -1;
  Sprite titleSprite;
  Sprite infoSprite;
  Sprite bgSprite;
  std::string rules;  // what to do, shown under the instructions picture
  // Paints the panel's pictures when they are first needed (empty: they are there already).
  std::function<CatalogueArt()> makeArt;
};

}  // namespace duel
