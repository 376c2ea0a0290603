#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/KeyframeClip.h"

namespace duel {

// Plays named clips on its entity, in game time (scaled by the engine's time
// scale and by `speed`). A clip's events fire once per pass when the play
// head reaches them, also when a long frame carries it past several. A
// looping clip starts over at its end; any other stops there in its last pose.
// Disabling the component holds the pose where it is.
class AnimationPlayer : public Component {
 public:
  // Adds a clip, or replaces the one of the same name.
  KeyframeClip& addClip(KeyframeClip clip);
  KeyframeClip* clip(const std::string& name);
  bool hasClip(const std::string& name) const { return clips_.count(name) > 0; }

  // Plays a clip from its first frame. An unknown name is refused (false),
  // written to the debug log, and whatever was playing goes on.
  bool play(const std::string& name);
  // Stops where it is, holding the pose.
  void stop();
  // Back to the current clip's first frame; playing or not as before.
  void reset();

  // Play-head seconds per game second; 0 holds. Clips do not play backwards:
  // a negative speed holds too.
  float speed = 1.f;
  // A clip to play when the entity first runs (none when empty).
  std::string playOnStart;

  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return currentName_; }
  float time() const { return time_; }
  // 0 … 1 through the current pass.
  float normalizedTime() const;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void advance(float dt);
  const KeyframeClip* current() const;

  std::map<std::string, KeyframeClip> clips_;  // nodes stay put while others are added
  std::string currentName_;
  float time_ = 0.f;
  bool playing_ = false;
  bool atPassStart_ = false;  // events at the head's time are still due
  std::uint64_t generation_ = 0;  // moves on play, stop and reset
};

}  // namespace duel
