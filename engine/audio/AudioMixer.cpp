/*
 * Sums the active voices into one mono stream. Calls from the game change voices and targets under
 * mutex_; mix(), or skip() when there is no device, then moves gains and positions along and marks
 * ended voices inactive. update() collects the clips of those. A slot can be taken again by play()
 * before update() has emptied it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudioBackend.h"

namespace duel {

namespace {
// A full swing from 0 to 1 takes 256 samples; a voice at 0.5 fades out in 128.
constexpr float kRampStep = 1.f / AudioMixer::kRampFrames;

// std::clamp hands NaN straight back, and a NaN gain would spoil the mix, so anything not finite,
// infinity included, becomes 0.
float unitVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

// The clamp cuts the last step short, so a gain settles on its target; skip() relies on the two
// becoming equal.
float glide(float from, float to) { return from + std::clamp(to - from, -kRampStep, kRampStep); }
}  // namespace

AudioMixer::AudioMixer() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioMixer::~AudioMixer() { backend_.reset(); }  // the device stops before the voices go

AudioMixer& AudioMixer::get() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::setBackend(std::unique_ptr<AudioBackend> backend) {
  // Keeps backend_ from being null, since update() and backend() use it unchecked.
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  std::swap(backend_, backend);
  // The old backend closes here, outside the lock its callback may be waiting on.
}

void AudioMixer::setVolume(float volume) {
  if (!std::isfinite(volume)) return;  // keep the last good value
  std::lock_guard lock(mutex_);
  volume_ = std::clamp(volume, 0.f, 1.f);
}

float AudioMixer::volume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}

// An ended voice keeps its id until the slot is reused, hence the check of active; a late call
// with an old id changes nothing.
int AudioMixer::indexLocked(VoiceId id) const {
  if (id != 0)
    for (std::size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].active && voices_[i].id == id) return static_cast<int>(i);
  return -1;
}

AudioMixer::Voice* AudioMixer::findLocked(VoiceId id) {
  int i = indexLocked(id);
  return i < 0 ? nullptr : &voices_[i];
}

// Ids only grow, so the lowest is the oldest. play() overwrites a busy slot at once, without a
// fade.
AudioMixer::Voice* AudioMixer::freeSlotLocked() {
  for (auto& v : voices_)
    if (!v.active) return &v;
  auto oldest = [this](auto pred) -> Voice* {
    Voice* best = nullptr;
    for (auto& v : voices_)
      if (pred(v) && (!best || v.id < best->id)) best = &v;
    return best;
  };
  if (Voice* v = oldest([](const Voice& v) { return v.stopping; })) return v;
  if (Voice* v = oldest([](const Voice& v) { return v.oneShot; })) return v;
  return oldest([](const Voice& v) { return !v.loop; });
}

VoiceId AudioMixer::play(ClipPtr clip, float volume, bool loop, bool oneShot) {
  if (!clip || clip->samples.empty()) return 0;
  ClipPtr dropped;  // a replaced voice's clip is let go after the lock
  std::lock_guard lock(mutex_);
  Voice* v = freeSlotLocked();
  if (!v) return 0;
  dropped = std::move(v->clip);
  float gain = unitVolume(volume);
  *v = Voice{nextId_++, std::move(clip), 0, gain, gain, loop, oneShot, false, true};
  return v->id;
}

void AudioMixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = findLocked(id)) {
    v->stopping = true;
    v->target = 0.f;
  }
}

void AudioMixer::setVoiceVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = findLocked(id); v && !v->stopping) v->target = unitVolume(volume);
}

bool AudioMixer::isPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  int i = indexLocked(id);
  return i >= 0 && !voices_[i].stopping;
}

void AudioMixer::stopAll() {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_)
    if (v.active) {
      v.stopping = true;
      v.target = 0.f;
    }
}

int AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::update(double gameTime) {
  // Runs before the lock: the silent backend calls skip(), which takes the same mutex, and one
  // thread cannot lock it twice.
  backend_->advance(*this, gameTime);
  // Declared ahead of the lock and so destroyed after it: freeing clips does not hold up mix().
  std::array<ClipPtr, kMaxVoices> finished;
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].active) finished[i] = std::move(voices_[i].clip);
}

void AudioMixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + frames, 0.f);
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) {
    if (!v.active) continue;
    const float* data = v.clip->samples.data();
    const long length = static_cast<long>(v.clip->samples.size());
    for (int i = 0; i < frames; ++i) {
      v.gain = glide(v.gain, v.target);
      out[i] += data[v.pos] * v.gain;
      if (++v.pos >= length) {
        if (!v.loop) {
          v.active = false;
          break;
        }
        v.pos = 0;
      }
      // Only a stopped voice ends at gain 0; one turned down to 0 plays on and can be turned up
      // again.
      if (v.stopping && v.gain <= 0.f) {
        v.active = false;
        break;
      }
    }
  }
  // This gain moves once per sample, not once per voice, so it waits for the full sum. Two samples
  // of 0.8 add up to 1.6, cut to 1 at full volume.
  for (int i = 0; i < frames; ++i) {
    outputGain_ = glide(outputGain_, volume_);
    out[i] = std::clamp(out[i] * outputGain_, -1.f, 1.f);
  }
}

void AudioMixer::skip(long frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) {
    if (!v.active) continue;
    const long length = static_cast<long>(v.clip->samples.size());
    long left = frames;
    // While the gain glides (a ramp is short), sample by sample as mix() goes.
    while (left > 0 && v.gain != v.target) {
      --left;
      v.gain = glide(v.gain, v.target);
      if (++v.pos >= length) {
        if (!v.loop) {
          v.active = false;
          break;
        }
        v.pos = 0;
      }
      if (v.stopping && v.gain <= 0.f) {
        v.active = false;
        break;
      }
    }
    if (!v.active || left == 0) continue;
    // A steady gain: only the place in the clip moves on.
    if ((v.stopping && v.gain <= 0.f) || (!v.loop && v.pos + left >= length)) {
      // Also catches a voice stopped when its gain was already 0, for which the loop above never
      // ran. The end matches mix(): at 900 of 1000, 100 more frames finish the clip.
      v.active = false;
      continue;
    }
    // A loop at 900 of 1000 with 250 left lands on 1150 % 1000 = 150.
    v.pos = (v.pos + left) % length;
  }
  for (long i = 0; i < frames && outputGain_ != volume_; ++i) outputGain_ = glide(outputGain_, volume_);
}

}  // namespace duel
