#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace duel {

class Entity;

// What a track of keys drives. Sprite frames switch at their key (no
// blending); every other value is interpolated straight between keys.
enum class AnimatedProperty {
  Position,   // local position
  Rotation,   // local Euler angles, degrees, all three axes
  RotationZ,  // only the local angle about z, degrees
  Scale,      // local scale
  Color,      // colour and alpha of the entity's tintable part
  Alpha,      // only its alpha
  Sprite,     // the sprite of the entity's SpriteRenderer
};

// Named keyframes over time for an entity and, by name, its children. A clip
// is built key by key:
//
//   KeyframeClip open("Open");
//   open.scale(0.f, Vec3(0.f)).scale(0.3f, Vec3(1.f)).alpha(0.f, 0.f).alpha(0.3f, 1.f)
//       .event(0.3f, [this] { onOpened(); });
//
// `target` names a child below the animated entity (searched by name; empty
// for the entity itself). A target that is missing or destroyed is skipped.
class KeyframeClip {
 public:
  struct Event {
    float time;
    std::function<void()> call;
    std::string name;
  };

  explicit KeyframeClip(std::string name = "", bool loop = false);

  std::string name;
  bool loop = false;

  KeyframeClip& position(float time, Vec3 p, const std::string& target = "");
  KeyframeClip& rotation(float time, Vec3 eulerDegrees, const std::string& target = "");
  KeyframeClip& rotationZ(float time, float degrees, const std::string& target = "");
  KeyframeClip& scale(float time, Vec3 s, const std::string& target = "");
  KeyframeClip& color(float time, Color c, const std::string& target = "");
  KeyframeClip& alpha(float time, float a, const std::string& target = "");
  KeyframeClip& frame(float time, Sprite s, const std::string& target = "");
  KeyframeClip& frame(float time, SpritePtr s, const std::string& target = "");
  // A call made once per pass when the play head reaches `time`.
  KeyframeClip& event(float time, std::function<void()> call, std::string eventName = "");

  // Seconds of one pass: the last key or event, unless set.
  float length() const;
  void setLength(float seconds) { length_ = seconds < 0.f ? 0.f : seconds; }

  // Events in time order.
  const std::vector<Event>& events() const { return events_; }
  // Puts `root` and the children the tracks name into the pose at `time`.
  void apply(Entity& root, float time) const;

 private:
  struct Key {
    float time;
    Vec4 value;
    SpritePtr sprite;
  };
  struct Track {
    AnimatedProperty property;
    std::string target;
    std::vector<Key> keys;  // in time order
  };

  KeyframeClip& addKey(AnimatedProperty property, const std::string& target, Key key);
  static Vec4 sample(const Track& track, float time);
  static const SpritePtr& sampleSprite(const Track& track, float time);

  std::vector<Track> tracks_;  // in AnimatedProperty order, so colour comes before alpha
  std::vector<Event> events_;
  std::optional<float> length_;
};

}  // namespace duel
