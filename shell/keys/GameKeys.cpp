/*
 * Keeps a table from game name to a function that makes its bindings, and turns an entry into
 * working components when a game scene has been built. The SideKeys makers fill in only what their
 * kind of aim needs and store lookups as functions of the scene, so objects are found when asked
 * for, not when the bindings are made. Bindings must be registered before attach runs for that
 * game.
 */
#include "shell/keys/GameKeys.h"

#include <map>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Joystick.h"
#include "shell/keys/KeyFingers.h"
#include "shell/keys/KeyHints.h"
#include "shell/keys/ScoreReport.h"

namespace duel {

namespace {
// Built on first use, so a static in another source file can register safely whatever order the
// statics are initialised in.
std::map<std::string, std::function<GameKeys()>>& registry() {
  static std::map<std::string, std::function<GameKeys()>> r;
  return r;
}
}  // namespace

SideKeys SideKeys::tapAt(Vec2 at, std::string main) {
  SideKeys k;
  k.at = [at](Scene&) { return at; };
  k.main = std::move(main);
  return k;
}

SideKeys SideKeys::tapOn(std::string entityName, std::string main) {
  SideKeys k;
  k.at = [name = std::move(entityName)](Scene& s) {
    const Entity* e = s.find(name);
    // With no such entity the finger falls back to the world's origin.
    return e ? e->transform().position2() : Vec2(0.f);
  };
  k.main = std::move(main);
  return k;
}

SideKeys SideKeys::stepBetween(std::function<std::vector<Vec2>(Scene&)> points, float cursorSize, std::string move,
                               std::string main) {
  SideKeys k;
  k.aim = Aim::Points;
  k.points = std::move(points);
  k.cursorSize = cursorSize;
  k.move = std::move(move);
  k.main = std::move(main);
  return k;
}

SideKeys SideKeys::steer(std::string joystickName, std::string move) {
  SideKeys k;
  k.aim = Aim::Stick;
  k.stick = [name = std::move(joystickName)](Scene& s) -> Joystick* {
    Entity* e = s.find(name);
    return e ? e->get<Joystick>() : nullptr;
  };
  k.move = std::move(move);
  return k;
}

bool GameKeys::add(const std::string& gameName, std::function<GameKeys()> make) {
  // Registering a name again replaces its earlier bindings.
  registry()[gameName] = std::move(make);
  return true;
}

const std::function<GameKeys()>* GameKeys::find(const std::string& gameName) {
  auto it = registry().find(gameName);
  return it == registry().end() ? nullptr : &it->second;
}

void GameKeys::attach(Scene& scene, const std::string& gameName) {
  Entity* e = scene.create("MatchKeys");
  // Added before the lookup, so a game without bindings still reports its score.
  e->add<ScoreReport>()->gameName = gameName;
  const auto* make = find(gameName);
  if (!make) return;
  GameKeys keys = (*make)();
  e->add<KeyFingers>()->keys = keys;
  KeyHints::build(scene, keys);
}

}  // namespace duel
