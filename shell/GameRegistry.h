#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace duel {

class Engine;
class Scene;

// The catalogue art of one game, painted by the game's own folder.
struct CatalogueArt {
  Sprite button;                // the catalogue button's picture
  Sprite title;                 // the title shown on the game's panel
  Sprite info;                  // the instructions picture: how it is played
  Sprite background;            // the panel's background
  std::vector<Sprite> tutorial; // a few frames that show a round being played
};

// One game of the catalogue. Each game adds itself from its own folder.
struct GameEntry {
  std::string name;   // the catalogue name (GameInfo gameName, --game NAME)
  std::string title;  // shown to the player
  std::string group;  // board, sports, arena or reflex
  std::function<void(Scene&)> buildScene;
  std::function<CatalogueArt()> makeArt;
  // The button's picture alone. When a game gives it, the menu paints it
  // with the game's card, when the card's turn comes, and the rest of
  // makeArt() the first time the game's panel or tutorial is shown;
  // otherwise makeArt() runs as the menu is built.
  std::function<Sprite()> makeButton;
  // What to do, in a few plain sentences: the game's panel shows them under
  // the instructions picture.
  std::string rules;
  int buildIndex = -1;  // fixed by the catalogue's order of games
};

class GameRegistry {
 public:
  static constexpr int kSplashIndex = 0;
  static constexpr int kMenuIndex = 1;

  // The build index of every game of the catalogue, from 2 up, in catalogue
  // order; a name that is not one of ours gives -1.
  static int buildIndexOf(const std::string& name);
  static const std::vector<std::string>& catalogueOrder();

  // Adds a game; returns true so it can initialise a static in the game's file.
  static bool add(GameEntry entry);
  // Registered games sorted by build index.
  static std::vector<const GameEntry*> games();
  static const GameEntry* find(const std::string& name);
  static const GameEntry* atIndex(int buildIndex);

  // Puts the splash, the menu and every registered game into the engine's scenes.
  static void registerScenes(Engine& engine);
};

}  // namespace duel
