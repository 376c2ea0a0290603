#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Controls.h"

namespace duel {

class Joystick;
class Scene;

// How one side's keys or pad become its virtual finger in a game.
struct SideKeys {
  enum class Aim {
    Fixed,   // the main action presses the finger at one place (`at`)
    Points,  // a highlight steps between places (`points`); the main action presses there
    Drag,    // the main action lands the finger at `at`; the aim pulls it while held
    Stick,   // the finger rests on an on-screen joystick (`stick`) and the aim pushes it while held
  };
  Aim aim = Aim::Fixed;
  std::function<Vec2(Scene&)> at;                     // world point
  std::function<std::vector<Vec2>(Scene&)> points;    // world points
  std::function<Joystick*(Scene&)> stick;             // Stick: the side's joystick, if it is there
  float reach = 2.f;   // Drag: the farthest the aim pulls the finger, world units
  float speed = 3.f;   // Drag with keys: world units per second
  float cursorSize = 1.2f;  // Points: the highlight ring's diameter, world units
  // May the side act now (its turn, say)? Always when unset.
  std::function<bool(Scene&)> active;
  // The words of the key hint. `second` empty: the second action does
  // nothing; otherwise it lifts a held finger without its release counting.
  std::string move, main, second;

  // The main action presses one world point, or the middle of a named entity.
  static SideKeys tapAt(Vec2 at, std::string main);
  static SideKeys tapOn(std::string entityName, std::string main);
  // A highlight of `cursorSize` that steps between `points`; the main action presses there.
  static SideKeys stepBetween(std::function<std::vector<Vec2>(Scene&)> points, float cursorSize, std::string move,
                              std::string main);
  // Steers the joystick named `joystickName`: a direction key pushes it all
  // the way, a pad's stick as far as the pad's; no direction lets it go.
  static SideKeys steer(std::string joystickName, std::string move);
};

// A game's bindings, declared in the game's own folder and registered by name.
struct GameKeys {
  SideKeys red, blue;

  const SideKeys& side(Side s) const { return s == Side::Red ? red : blue; }

  // Returns true so it can initialise a static in the game's bindings file.
  static bool add(const std::string& gameName, std::function<GameKeys()> make);
  static const std::function<GameKeys()>* find(const std::string& gameName);
  // The game's bindings, its key hint and its score reports, added to a game scene just built.
  static void attach(Scene& scene, const std::string& gameName);
};

}  // namespace duel
