#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/ui/UiImage.h"

namespace duel {

// The animated panel that opens a start-panel match: it counts "3", "2",
// "1", "GO" and, when its animation ends, raises startEvent and hides itself.
class StartPanel : public Component {
 public:
  Ref<UiImage> textImage;
  Ref<AudioSource> source;
  ClipPtr timerClip;
  ClipPtr startClip;
  Event<> startEvent;
  Ref<AnimationPlayer> animator;

  void PlayTimerClip();
  void PlayStartClip();
  void ClosePanel();

  void onFirstFrame() override;

  // The panel's animation: a count step every kStepSeconds, then the start
  // signal, and the panel closes kStepSeconds after it.
  static constexpr float kStepSeconds = 0.7f;
  static constexpr float kLength = 4 * kStepSeconds;
  static constexpr const char* kClipName = "Count";
};

}  // namespace duel
