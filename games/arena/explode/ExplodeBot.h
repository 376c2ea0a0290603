#pragma once
#include "games/arena/explode/ExplodeLauncher.h"
#include "shell/GameModes.h"

namespace duel {

// The computer's blue launcher. Once the start panel has closed it turns its
// wheel and looks along the line its rocket points: while a star is on that
// line it may fire, after a short, random reaction time. How often it takes
// its chance and how quick it is come from its difficulty.
class ExplodeBot : public ExplodeLauncher {
 public:
  Difficulty difficulty = Difficulty::Medium;
  Ref<Entity> rayPoint;     // a point ahead of the seated rocket: the aim runs through it
  bool isActive = false;    // set when the start panel closes
  float time = 0.f;
  float targetTime = 2.f;
  float launchTime = 0.f;

  // One row of the difficulty table.
  struct Skill {
    int fireFrom;        // a frame with a star on the line fires when a roll of 1 … 100 is at least this
    float maxDelay;      // the reaction: a random wait of 0 … this, seconds
  };
  // The table's row; a value outside Easy … Hard never fires.
  static const Skill* SkillOf(Difficulty d);

  static constexpr float kAimLength = 20.f;  // how far along its aim it looks, world units

  // Looks along the aim and, when a star is on it, may schedule a shot.
  void AdvancedDetect();
  // True when a roll of 1 … 100 is at most the percentage (held to 1 … 100).
  bool PercentChance(int percent) const;

  void onFirstFrame() override { readyToFire = true; }
  void onFrame() override;
};

}  // namespace duel
