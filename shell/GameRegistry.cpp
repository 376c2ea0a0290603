/*
 * Collects the games that add themselves and gives each a fixed build index, under which it joins
 * the engine's scene list. A game enters through add, which refuses names outside the catalogue
 * order and wraps its scene builder. registerScenes has to run after the games have been added,
 * because it walks only the entries present at that moment.
 */
#include "shell/GameRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "shell/Splash.h"
#include "shell/SplashScene.h"
#include "shell/keys/GameKeys.h"
#include "shell/menu/MenuKeyboard.h"
#include "shell/menu/MenuScene.h"

namespace duel {

namespace {
// A function-local static is made on first call, so the map is ready for games that add themselves
// during static initialisation, in whatever order their files run.
std::map<std::string, GameEntry>& entries() {
  static std::map<std::string, GameEntry> e;
  return e;
}
}  // namespace

const std::vector<std::string>& GameRegistry::catalogueOrder() {
  static const std::vector<std::string> order = {
      "TicTacToe",  "ConnectFour", "Ludo",        "MemoryMatch",   "MathQuiz",   "Billiard",
      "Sumo",       "PingPong",    "PenaltyKicks", "BeachBall",    "Archery",    "FlappyJump",
      "FruitDuel",  "SnakeEat",    "Beyblade",    "RedLightGreenLight", "TrafficJam", "FrogFight",
      "StarCatcher", "Explode",    "PaintFight",  "InsectCatch",   "HandSlap",   "WhackAMole",
      "PullTheRope", "KnifeThrow", "CutTheTree",  "MoneyGrabber",  "JumpChicken"};
  return order;
}

// Indices 0 and 1 belong to the splash and the menu, so catalogue positions are shifted by 2:
// "Sumo", at position 6, gets 8.
int GameRegistry::buildIndexOf(const std::string& name) {
  auto& o = catalogueOrder();
  auto it = std::find(o.begin(), o.end(), name);
  return it == o.end() ? -1 : static_cast<int>(it - o.begin()) + 2;
}

bool GameRegistry::add(GameEntry entry) {
  entry.buildIndex = buildIndexOf(entry.name);
  if (entry.buildIndex < 0) return false;
  // Every game scene gets the game's key and pad bindings, looked up when the
  // scene is built (the bindings register from a file of their own).
  entry.buildScene = [build = std::move(entry.buildScene), name = entry.name](Scene& s) {
    build(s);
    GameKeys::attach(s, name);
  };
  // The name is read as the key before the assignment moves the entry's contents away. Adding the
  // same name again replaces the earlier entry.
  entries()[entry.name] = std::move(entry);
  return true;
}

std::vector<const GameEntry*> GameRegistry::games() {
  std::vector<const GameEntry*> out;
  // Map nodes stay where they are when others are inserted, so these pointers remain valid as more
  // games are added.
  for (auto& [n, e] : entries()) out.push_back(&e);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
  return out;
}

const GameEntry* GameRegistry::find(const std::string& name) {
  auto it = entries().find(name);
  return it == entries().end() ? nullptr : &it->second;
}

const GameEntry* GameRegistry::atIndex(int buildIndex) {
  for (auto& [n, e] : entries())
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

void GameRegistry::registerScenes(Engine& engine) {
  // The low-memory notice is heard for the whole run: splash, menu and games.
  Scene& kept = engine.keptScene();
  // Looked for first, so registering the scenes again does not add a second handler.
  if (!kept.findComponent<LowMemoryHandler>()) kept.create("LowMemoryHandler")->add<LowMemoryHandler>();
  engine.scenes.add(kSplashIndex, "Splash", buildSplashScene);
  engine.scenes.add(kMenuIndex, "Menu", [](Scene& s) {
    buildMenuScene(s);
    MenuKeyboard::attach(s);
  });
  for (const GameEntry* g : games()) engine.scenes.add(g->buildIndex, g->name, g->buildScene);
}

}  // namespace duel
