#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "games/sports/billiard/BilliardTurn.h"

namespace duel {

class BilliardAI;
class BilliardManager;

// Whose shot it is, when a shot is over, and who shoots next.
class BilliardTurnManager : public Component {
 public:
  // A ball this slow counts as lying still.
  static constexpr float kStoppedSpeed = 0.03f;
  static constexpr float kOutlineRestScale = 0.9f;
  static constexpr float kOutlineSeconds = 0.5f;
  static constexpr float kTintSeconds = 0.25f;
  static constexpr float kFirstTurnDelay = 2.5f;
  static constexpr float kBannerGrowSeconds = 0.5f;
  static constexpr float kBannerFadeDelay = 0.7f;
  static constexpr float kBannerFadeSeconds = 0.5f;

  BilliardTurn billiardTurn = BilliardTurn::RedTurn;
  Ref<BilliardAI> aiPlayer;
  // Every ball whose motion must end before the turn changes, the cue ball included.
  std::vector<Ref<Entity>> balls;
  Ref<Entity> cueBallYellowOutline;
  Ref<SpriteRenderer> cueStick;
  Sprite cueStickRedSprite, cueStickBlueSprite;
  bool canShoot = true;
  bool ballPocketed = false;
  Ref<SpriteRenderer> BgSprite;
  Color redColor = colors::red, blueColor = colors::blue;
  Ref<UiImage> RedTurnImg, BlueTurnImg;
  // The match, so that no turn is given once the frame is decided.
  Ref<BilliardManager> _billiardManager;

  void FirstTimeRedTurnAnim();
  void StartAITurn();
  void ChangePlayerTurn();
  void CheckIfAllBallsStoped();
  Sequence CheckAllBallsStopped();
  bool AreAllBallsStopped() const;

  void onFirstFrame() override;

 private:
  void PlayBannerAnim(UiImage& banner);
  void ScaleOutline(float scale);
  bool FrameDecided() const;

  SequenceId stopCheck_ = 0;
};

}  // namespace duel
