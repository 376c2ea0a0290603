#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"
#include "shell/menu/AnimationGroup.h"

namespace duel {

// Shows how a game is played: its frames one after the other, the last one
// held a while, over and over until the player closes it.
class TutorialAnimator : public Component {
 public:
  std::vector<AnimationGroup> animationGroups;  // one per catalogue entry, in the scene's order
  std::vector<AnimationGroup> animationGroupsTemp;
  Ref<Entity> TutorialObj;
  Ref<UiImage> spriteRenderer;
  float frameRate = 0.1f;  // seconds per frame
  int currentFrame = 0;
  bool isAnimating = true;
  int currentAnimationIndex = 0;

  // How long the last frame stays before the loop starts again.
  static constexpr float kLastFrameHold = 2.f;

  void ResetLevelsOrder();
  void StartAnimation(int animationIndex);
  Sequence PlayAnimation(AnimationGroup animationGroup);
  void StopAnimation();

  void onFirstFrame() override { ResetLevelsOrder(); }

 private:
  void showFrame(const AnimationGroup& group, int frame);

  SequenceId loop_ = 0;
};

}  // namespace duel
