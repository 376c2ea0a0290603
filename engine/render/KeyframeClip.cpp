/*
 * Stores keys in tracks, one for each pair of property and target, and poses an entity from them
 * at a given time. The builder methods pack their value into a Vec4 or a sprite and go through
 * addKey, which keeps tracks and keys sorted. Sampling and length depend on that order, as they
 * use binary searches and the last element. Events are only stored here; apply never calls them.
 */
#include "engine/render/KeyframeClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Tintable.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

namespace {
// NaN, infinite and negative times become 0. A NaN would break the ordering that the binary
// searches need.
float validTime(float t) { return std::isfinite(t) && t > 0.f ? t : 0.f; }
}  // namespace

KeyframeClip::KeyframeClip(std::string n, bool l) : name(std::move(n)), loop(l) {}

KeyframeClip& KeyframeClip::addKey(AnimatedProperty property, const std::string& target, Key key) {
  key.time = validTime(key.time);
  auto it = std::find_if(tracks_.begin(), tracks_.end(),
                         [&](const Track& t) { return t.property == property && t.target == target; });
  if (it == tracks_.end()) {
    // A new track goes after those of the same or an earlier property, whatever order the keys
    // were added in. An alpha track added before a colour track is still applied after it, so its
    // alpha wins.
    auto at = std::upper_bound(tracks_.begin(), tracks_.end(), property,
                               [](AnimatedProperty p, const Track& t) { return p < t.property; });
    it = tracks_.insert(at, Track{property, target, {}});
  }
  auto& keys = it->keys;
  // upper_bound lands just past an equal time, so a key to replace is the one before: adding 0.3
  // to 0, 0.3, 0.5 finds 0.5 and overwrites the 0.3.
  auto pos = std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Key& k) { return t < k.time; });
  if (pos != keys.begin() && std::prev(pos)->time == key.time) *std::prev(pos) = std::move(key);  // same time: replaced
  else keys.insert(pos, std::move(key));
  return *this;
}

KeyframeClip& KeyframeClip::position(float t, Vec3 p, const std::string& target) {
  return addKey(AnimatedProperty::Position, target, {t, Vec4(p, 0.f), nullptr});
}
KeyframeClip& KeyframeClip::rotation(float t, Vec3 e, const std::string& target) {
  return addKey(AnimatedProperty::Rotation, target, {t, Vec4(e, 0.f), nullptr});
}
KeyframeClip& KeyframeClip::rotationZ(float t, float deg, const std::string& target) {
  return addKey(AnimatedProperty::RotationZ, target, {t, Vec4(deg, 0.f, 0.f, 0.f), nullptr});
}
KeyframeClip& KeyframeClip::scale(float t, Vec3 s, const std::string& target) {
  return addKey(AnimatedProperty::Scale, target, {t, Vec4(s, 0.f), nullptr});
}
KeyframeClip& KeyframeClip::color(float t, Color c, const std::string& target) {
  return addKey(AnimatedProperty::Color, target, {t, Vec4(c.r, c.g, c.b, c.a), nullptr});
}
KeyframeClip& KeyframeClip::alpha(float t, float a, const std::string& target) {
  return addKey(AnimatedProperty::Alpha, target, {t, Vec4(a, 0.f, 0.f, 0.f), nullptr});
}
KeyframeClip& KeyframeClip::frame(float t, Sprite s, const std::string& target) {
  return frame(t, std::make_shared<Sprite>(std::move(s)), target);
}
KeyframeClip& KeyframeClip::frame(float t, SpritePtr s, const std::string& target) {
  return addKey(AnimatedProperty::Sprite, target, {t, Vec4(0.f), std::move(s)});
}

KeyframeClip& KeyframeClip::event(float t, std::function<void()> call, std::string eventName) {
  Event e{validTime(t), std::move(call), std::move(eventName)};
  // Events at the same time are all kept, in the order they were added, unlike keys, which replace
  // each other.
  auto pos = std::upper_bound(events_.begin(), events_.end(), e.time, [](float x, const Event& ev) { return x < ev.time; });
  events_.insert(pos, std::move(e));
  return *this;
}

float KeyframeClip::length() const {
  // A set length wins even when it is 0 or shorter than the keys: with a last key at 0.5,
  // setLength(0.3) makes this 0.3.
  if (length_) return *length_;
  float end = events_.empty() ? 0.f : events_.back().time;
  for (const Track& t : tracks_)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  return end;
}

// Holds the first and last values outside the keys and needs at least one key. Between value 1 at
// 0.2 and 3 at 0.6, time 0.3 gives f = 0.25 and 1.5. Angles are blended as plain numbers, so 350
// to 10 degrees passes through 180.
Vec4 KeyframeClip::sample(const Track& track, float time) {
  const auto& k = track.keys;
  if (time <= k.front().time) return k.front().value;
  if (time >= k.back().time) return k.back().value;
  auto next = std::upper_bound(k.begin(), k.end(), time, [](float t, const Key& key) { return t < key.time; });
  auto prev = std::prev(next);
  float span = next->time - prev->time;
  float f = span > 0.f ? (time - prev->time) / span : 1.f;
  return prev->value + (next->value - prev->value) * f;
}

// Steps rather than blends: the last key at or before the time counts, and before the first key
// the first one does. The reference points into the track's keys, so it must not outlive them.
const SpritePtr& KeyframeClip::sampleSprite(const Track& track, float time) {
  const auto& k = track.keys;
  auto next = std::upper_bound(k.begin(), k.end(), time, [](float t, const Key& key) { return t < key.time; });
  return next == k.begin() ? k.front().sprite : std::prev(next)->sprite;
}

void KeyframeClip::apply(Entity& root, float time) const {
  for (const Track& track : tracks_) {
    if (track.keys.empty()) continue;
    // The target is looked up by name on every call; no pointer to a child is kept that could go
    // stale.
    Entity* e = track.target.empty() ? &root : root.findChild(track.target);
    if (!e || e->isDestroying()) continue;
    Transform& tr = e->transform();
    // Sprite keys carry a zero Vec4, so they are handled before the numeric sampling.
    if (track.property == AnimatedProperty::Sprite) {
      if (auto* sr = e->get<SpriteRenderer>()) sr->setSprite(sampleSprite(track, time));
      continue;
    }
    Vec4 v = sample(track, time);
    switch (track.property) {
      case AnimatedProperty::Position: tr.setLocalPosition(Vec3(v)); break;
      case AnimatedProperty::Rotation: tr.setLocalEuler(Vec3(v)); break;
      case AnimatedProperty::RotationZ: {
        // The current x and y are read back so that only z changes. RotationZ tracks run after
        // Rotation ones, so z from here wins when a clip has both.
        Vec3 euler = tr.localEuler();
        tr.setLocalEuler({euler.x, euler.y, v.x});
        break;
      }
      case AnimatedProperty::Scale: tr.setLocalScale(Vec3(v)); break;
      case AnimatedProperty::Color:
        if (auto* t = e->get<Tintable>()) t->setTint({v.x, v.y, v.z, v.w});
        break;
      case AnimatedProperty::Alpha:
        if (auto* t = e->get<Tintable>()) t->setAlpha(v.x);
        break;
      case AnimatedProperty::Sprite: break;
    }
  }
}

}  // namespace duel
