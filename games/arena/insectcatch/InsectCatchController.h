#pragma once
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class InsectCatchManager;
class InsectCatchBeeSpawner;
struct Touch;

// The two frogs: each turns on the spot without stopping, and a tap in its
// half flicks its tongue straight ahead (out in 0.1 s, back in 0.1 s) and
// turns it the other way round from then on. In Player vs Bot the bot
// watches along blue's facing and flicks when an insect is in reach.
class InsectCatchController : public Component {
 public:
  Ref<InsectCatchManager> _insectCatchManager;
  Ref<InsectCatchBeeSpawner> _insectCatchBeeSpawner;

  Ref<Entity> RedPlayer;        // turns on the spot
  Ref<Entity> RedPlayerFrog;    // the body, mirrored upside down: its rest scale is (1, -1, 1)
  Ref<Entity> RedPlayerTounge;  // stretched along its local y: 0 is in, -0.8 is out
  bool isEnableBlueController = true;
  std::int32_t RedRotationSpeed = 100;  // degrees a second; the sign is the way round
  bool isRotatinRedPlayer = false;

  Ref<Entity> BluePlayer;
  Ref<Entity> BluePlayerFrog;  // rest scale 1
  Ref<Entity> BluePlayerTounge;
  bool isEnableRedController = true;
  std::int32_t BlueRotationSpeed = -100;
  bool isRotatinBluePlayer = false;

  float BotMissProbability = 0.2f;  // the bot's chance to let an insect in sight go
  bool isEnabledBot = true;         // the bot may decide
  float maxDistanceBot = 3.6f;      // how far along blue's facing the bot sees
  Ref<Entity> CenterPartitionLine;  // its world height splits red's taps (below) from blue's
  std::int32_t r = 0;

  // The shot's beats and poses.
  static constexpr float kTongueOutSeconds = 0.1f;
  static constexpr float kTongueBackSeconds = 0.1f;
  static constexpr float kTongueOut = -0.8f;  // the tongue's y scale when out
  static constexpr float kShotSwell = 1.1f;   // the body puffs up as it flicks
  static constexpr float kBotReaction = 0.05f;
  static constexpr float kBotLookAgain = 0.5f;

  void StartGame();
  void SetLevelDifficultyFunc();
  void HandleTouchInput();
  // Whether a touch lies over the interface: the test touchesBySide makes of
  // every touch before HandleTouchInput sees it.
  bool IsPointerOverUIObject(const Touch& touch) const;
  void ThrowRedRay();
  void ThrowBlueRay();
  void BotRaycasting();
  void ThrowBotTongue();
  void EnableBot();

  // The layer the bot's sight looks on (the insects').
  int insectLayer = 0;
  // Our own addition: the flick of a tongue going out.
  Ref<AudioSource> TongueSound;

  void onFrame() override;

 private:
  struct Frog {
    Entity* holder;
    Entity* body;
    Entity* tongue;
    std::int32_t& speed;
    bool& turning;
    bool& mayShoot;
    float restY;  // the body's y scale at rest (red's is mirrored)
    TweenRef* bodyTween;
    TweenRef* tongueTween;
  };
  Frog frog(bool red);
  void shoot(bool red);
  void turn(bool red, float dt);
  bool playOn() const;

  TweenRef redBody_, redTongue_, blueBody_, blueTongue_;
};

}  // namespace duel
