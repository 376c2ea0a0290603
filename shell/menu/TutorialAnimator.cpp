/*
 * Plays one animation group at a time as a coroutine that writes sprites into spriteRenderer.
 * StartAnimation stops the running sequence, builds the group's frames if they are still pending
 * and launches PlayAnimation, whose id is kept in loop_. StopAnimation uses that id to end the
 * loop.
 */
#include "shell/menu/TutorialAnimator.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "shell/menu/LevelData.h"

namespace duel {

void TutorialAnimator::ResetLevelsOrder() {
  if (auto order = LevelData::ForList(scene(), animationGroups.size()))
    order->Reorder(animationGroups, animationGroupsTemp);
}

void TutorialAnimator::StartAnimation(int animationIndex) {
  if (TutorialObj) TutorialObj->setActive(true);
  if (animationIndex < 0 || animationIndex >= static_cast<int>(animationGroups.size())) {
    DebugLog::write("Invalid animation index.");
    return;
  }
  stopSequence(loop_);
  AnimationGroup& group = animationGroups[static_cast<std::size_t>(animationIndex)];
  // makeFrames is cleared after its one call, so later starts reuse the stored frames. This has to
  // come before PlayAnimation, which receives a copy of the group.
  if (group.makeFrames) {
    group.frames = group.makeFrames();
    group.makeFrames = nullptr;
  }
  currentAnimationIndex = animationIndex;
  currentFrame = 0;
  isAnimating = true;
  loop_ = runSequence(PlayAnimation(animationGroups[static_cast<std::size_t>(animationIndex)]));
}

void TutorialAnimator::showFrame(const AnimationGroup& group, int frame) {
  currentFrame = frame;
  if (spriteRenderer) spriteRenderer->sprite = group.frames[static_cast<std::size_t>(frame)];
}

// The group is taken by value so the coroutine owns its frames across every wait, even if
// animationGroups is reordered meanwhile.
Sequence TutorialAnimator::PlayAnimation(AnimationGroup animationGroup) {
  const int count = static_cast<int>(animationGroup.frames.size());
  if (count == 0) {  // a game without frames: an empty picture, no loop
    if (spriteRenderer) spriteRenderer->sprite = Sprite();
    co_return;
  }
  showFrame(animationGroup, 0);
  while (isAnimating) {
    for (int frame = 0; frame < count; ++frame) {
      showFrame(animationGroup, frame);
      co_await wait(frameRate);
    }
    co_await wait(kLastFrameHold);
  }
}

void TutorialAnimator::StopAnimation() {
  if (TutorialObj) TutorialObj->setActive(false);
  isAnimating = false;
  stopSequence(loop_);
  loop_ = 0;
}

}  // namespace duel
