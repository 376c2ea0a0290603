#pragma once
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/testing/Harness.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "games/arena/beyblade/BeybladeManager.h"
#include "games/arena/beyblade/BeybladePlayer.h"

namespace duel::testing {

// How well a sparring player plays: how often it looks again and how far off it aims.
struct SparringSkill {
  bool touches = true;  // false: it never touches the stick
  float lookMin = 0.15f, lookMax = 0.35f;  // seconds between decisions
  float aimErrorDegrees = 15.f;
};

// A red player for measuring the bot: it plays with one finger on red's
// stick the way a person would, looking again every few tenths of a second.
// It aims at the bot's top with some error at full push, and turns back for
// the middle when it finds itself near the rim; an idle one never touches
// the stick, so its top drifts to the middle. Its choices come from its own
// generator, so the game's random numbers stay as they are.
class BeybladeSparring {
 public:
  using Skill = SparringSkill;
  static constexpr Skill kIdle{.touches = false};
  static constexpr Skill kSharp{};  // quick and accurate: a practised player
  static constexpr Skill kCasual{.lookMin = 0.3f, .lookMax = 0.6f, .aimErrorDegrees = 35.f};  // a first game

  BeybladeSparring(Harness& h, BeybladePlayer& red, BeybladePlayer& blue, Skill skill, std::uint64_t seed)
      : h_(h), red_(red), blue_(blue), skill_(skill), rng_(seed) {}

  static constexpr int kFinger = 7;
  static constexpr float kRimCaution = 1.6f;  // from the centre, world units: time to head back

  // One frame of play: a fresh decision when its time has come.
  void step() {
    if (!skill_.touches) {
      h_.step();
      return;
    }
    const double now = h_.gameClock().sceneTime;
    if (now >= nextLook_) {
      decide();
      nextLook_ = now + std::uniform_real_distribution<float>(skill_.lookMin, skill_.lookMax)(rng_);
    }
    h_.step();
  }
  void lift() {
    if (!held_) return;
    h_.release(kFinger);
    held_ = false;
  }

 private:
  void decide() {
    if (!red_.canMove || !blue_.canMove) {
      lift();  // nothing to fight: let it drift back
      return;
    }
    const Vec2 me = red_.position();
    Vec2 aim = glm::length(me) > kRimCaution ? -me : blue_.position() - me;
    if (glm::length(aim) < 1e-4f) return;
    const float error = glm::radians(std::uniform_real_distribution<float>(-skill_.aimErrorDegrees, skill_.aimErrorDegrees)(rng_));
    aim = glm::normalize(aim);
    aim = {aim.x * std::cos(error) - aim.y * std::sin(error), aim.x * std::sin(error) + aim.y * std::cos(error)};
    const Joystick& j = *red_.joystick;
    const UiFrame f = j.baseImage()->entity().get<RectLayout>()->frame();
    const Vec2 centre = f.toScreenPoint(f.localCenter());
    const float radius = j.baseSize * 0.5f * j.rect()->canvasScale();
    if (!held_) {
      h_.press(kFinger, centre);
      held_ = true;
    }
    h_.move(kFinger, centre + aim * radius);
  }

  Harness& h_;
  BeybladePlayer& red_;
  BeybladePlayer& blue_;
  Skill skill_;
  std::mt19937_64 rng_;
  double nextLook_ = 0.0;
  bool held_ = false;
};

}  // namespace duel::testing
