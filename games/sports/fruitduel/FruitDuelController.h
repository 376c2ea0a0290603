#pragma once
#include <cstdint>
#include <vector>

#include "common/motion/My_Shaker.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class FruitDuelManager;
struct Touch;

// The duel itself: the item in the middle that changes every 1.5 s (a fruit
// two times in three, otherwise a hurdle), the two swords and their swings,
// both sides' taps, and the bot that swings blue's sword in Player vs Bot.
// The first swing to reach a fruit claims it and cuts it for a point; a
// swing into a hurdle jams that sword for a while and jolts the camera.
class FruitDuelController : public Component {
 public:
  Ref<FruitDuelManager> _fruitDuelManager;
  Ref<Entity> CenterPartitionLine;  // its world y splits red's half (below) from blue's (above)
  Ref<Entity> RedSword, BlueSword;  // posed by local moves and turns
  bool isCoroutineTime = true;      // the item keeps changing; cleared by the win
  bool isCoroutinePause = false;    // a cut or a hurdle strike is being shown: the item holds
  Ref<SpriteRenderer> FruitOrHurdle;  // the item's front
  Ref<SpriteRenderer> FruitBack;      // the cut fruit's half that stays (fruits only)
  Ref<Entity> FruitFrontDefaultPos, FruitFrontRightPos, FruitFrontLeftPos;
  std::vector<Sprite> FruitFrontSprites, FruitBackSprites;  // entry i of both is one fruit
  std::vector<Sprite> HurdleSprites;
  bool isEnableRedController = false, isEnableBlueController = false;  // false during that side's swing
  bool isHurdle = false;
  bool isHitable = false;  // the fruit is still whole
  bool isRedHitted = false, isBlueHitted = false;  // which side's swing claimed the present fruit
  float BotHitTimeGap = 0.6f;
  float BotFruitMissProbability = 0.2f;
  float BotHurdleHitProbability = 0.2f;
  Ref<ParticleSystem> FruitHitParticle;  // the juice, tinted per fruit
  Ref<ParticleSystem> RedHurdleHitParticles, BlueHurdleHitParticles;
  std::vector<Color> FruitParticleColors;  // entry i for fruit i
  Ref<My_Shaker> shaker;
  float fruitChangeTimeGap = 1.5f;
  float elapsed = 0.f;
  std::int32_t fruitHurdleRand = 0, fruitRand = 0, hurdleRand = 0;

  // Our own additions to the look: the "+1" that pops on the striker's side
  // and the whoosh of a swing.
  Ref<SpriteRenderer> RedPointPop, BluePointPop;
  Ref<AudioSource> SwordSwingSound;

  // The poses, local to each sword's parent (blue's parent is placed so the
  // two swords meet the item alike; blue's picture hangs blade down).
  static constexpr float kWindUpAngle = 60.f;
  static constexpr float kJamAngle = 35.f;
  static constexpr float kCutAngle = -70.f;
  static constexpr float kRestAngle = 40.f;
  static constexpr float kRedStrikeY = -1.1f, kBlueStrikeY = 2.25f;
  static constexpr Vec3 kRedCutPos{0.5f, -0.7f, 0.f}, kBlueCutPos{0.5f, 1.85f, 0.f};
  static constexpr Vec3 kRedRestPos{0.f, -3.17f, 0.f}, kBlueRestPos{0.f, 4.15f, 0.f};
  // The swing's beats.
  static constexpr float kPoseTime = 0.06f;       // wind-up, then the strike's reach
  static constexpr float kJamHold = 0.08f;        // the blade on the hurdle before the clang
  static constexpr float kJamRecovery = 1.2f;     // the jammed sword crawls back to rest
  static constexpr float kCutTime = 0.12f;        // the slash through the fruit
  static constexpr float kCutReach = 0.04f;       // into the slash when the fruit is cut
  static constexpr float kCutShow = 0.15f;        // the cut half flying off
  static constexpr float kRecoverTime = 0.12f;    // back to rest after a cut
  static constexpr float kFruitSwingRest = 1.f;   // before the side may swing again
  static constexpr float kCutHalfSpin = 35.f;     // degrees the cut half turns as it flies
  static constexpr float kPopSeconds = 0.5f;
  // A jammed sword is greyed until it is back at rest.
  static constexpr Color kJammedTint{0.55f, 0.55f, 0.6f, 1.f};

  void StartGame();
  void HandleTouchInput();
  // Whether a touch lies over the interface: the test touchesBySide makes of
  // every touch before HandleTouchInput sees it.
  bool IsPointerOverUIObject(const Touch& touch) const;
  void SetLevelDifficultyFunc();
  Sequence HitRedSword();
  Sequence HitBlueSword();
  Sequence SpawnFruitOrHurdle();
  void RandomizeFruitOrHurdle();
  Sequence BotController();
  // The win: the item stops changing and neither sword may swing again.
  void StopGame();

  void onFrame() override;

 private:
  enum class SwordSide { Red, Blue };
  // A sword's running move and turn: a new one of either replaces the old,
  // so a second swing never fights the return of the first.
  struct SwordTweens {
    TweenRef move, turn;
  };

  Sequence swing(SwordSide side);
  void moveSword(SwordSide side, Vec3 to, float seconds, bool easeIn = false);
  void moveSwordY(SwordSide side, float y, float seconds);
  void turnSword(SwordSide side, float degrees, float seconds, bool easeIn = false);
  void tintSword(SwordSide side, Color c);
  void popPoint(SwordSide side);
  bool playOn() const;

  SwordTweens redTweens_, blueTweens_;
};

}  // namespace duel
