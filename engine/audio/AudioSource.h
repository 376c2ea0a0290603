#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace duel {

// A sound an entity plays: its clip, volume and loop flag, and one-shots over it.
//
// Whether it is playing is worked out in game time (the engine's run clock),
// so it reads the same with a device, without one and in tests: a clip of
// length L played at time t plays while now < t + L, a looping one until it
// is stopped. Disabling or destroying the source, or deactivating its
// entity, stops everything it plays; a source that is not live plays nothing.
class AudioSource : public Component {
 public:
  AudioSource();
  explicit AudioSource(ClipPtr clip, float volume = 1.f, bool loop = false);
  ~AudioSource() override;

  const ClipPtr& clip() const { return clip_; }
  void setClip(ClipPtr clip) { clip_ = std::move(clip); }  // heard from the next play()
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0 … 1; what is playing follows at once
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }  // for the next play()

  // Plays the clip from its start, ending what the last play() started.
  void play();
  // Ends the clip and every one-shot of this source.
  void stop();
  // Plays `clip` once over whatever is playing, at volume × volumeScale.
  void playOneShot(const ClipPtr& clip, float volumeScale = 1.f);
  // The clip started by play() is still sounding (one-shots do not count).
  bool isPlaying() const;

  // Sources alive in the whole run (soak tests watch for leaks).
  static int liveCount() { return liveCount_; }

  void onCreated() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
    double end;  // game time
  };
  double now() const;

  ClipPtr clip_;
  float volume_ = 1.f;
  bool loop_ = false;

  VoiceId voice_ = 0;
  bool playing_ = false;
  bool playingLoop_ = false;
  double playingUntil_ = 0.0;  // game time; unused while looping
  std::vector<OneShot> oneShots_;

  static inline int liveCount_ = 0;
};

// Plays a sound the scene may have left out: a missing one is no fault.
inline void playIfPresent(const Ref<AudioSource>& source) {
  if (source) source->play();
}

}  // namespace duel
