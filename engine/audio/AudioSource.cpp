/*
 * Starts and stops voices in the shared mixer and remembers their ids. Sound is controlled through
 * those ids, while isPlaying() goes by game time alone. The mixer ignores id 0, so a voice that
 * was never started can be stopped or adjusted without a check.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace duel {

AudioSource::AudioSource() { ++liveCount_; }

AudioSource::AudioSource(ClipPtr clip, float volume, bool loop) : AudioSource() {
  clip_ = std::move(clip);
  setVolume(volume);
  loop_ = loop;
}

AudioSource::~AudioSource() { --liveCount_; }

void AudioSource::onCreated() { scene().system<AudioSystem>(); }
void AudioSource::onDisabled() { stop(); }
void AudioSource::onDestroyed() { stop(); }

double AudioSource::now() const { return scene().engine().clock.runTime; }

void AudioSource::setVolume(float volume) {
  if (!std::isfinite(volume)) {
    DebugLog::write("AudioSource: a volume must be a number from 0 to 1; kept " + std::to_string(volume_));
    return;
  }
  volume_ = std::clamp(volume, 0.f, 1.f);
  auto& mixer = AudioMixer::get();
  mixer.setVoiceVolume(voice_, volume_);
  for (auto& shot : oneShots_) mixer.setVoiceVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::play() {
  auto& mixer = AudioMixer::get();
  // Comes before the clip check, so play() without a clip still ends the last sound.
  mixer.stop(voice_);
  voice_ = 0;
  playing_ = false;
  if (!clip_ || !isLive()) return;
  voice_ = mixer.play(clip_, volume_, loop_, false);
  // Set even if the mixer refused and voice_ is 0: a 2 s clip started at 10 reads as playing until
  // 12.
  playing_ = true;
  playingLoop_ = loop_;
  playingUntil_ = now() + clip_->length();
}

void AudioSource::stop() {
  auto& mixer = AudioMixer::get();
  mixer.stop(voice_);
  for (auto& shot : oneShots_) mixer.stop(shot.voice);
  oneShots_.clear();
  voice_ = 0;
  playing_ = false;
}

void AudioSource::playOneShot(const ClipPtr& clip, float volumeScale) {
  if (!clip || !isLive()) return;
  auto& mixer = AudioMixer::get();
  const double t = now();
  // Drops ended or displaced shots first, so the list does not keep growing.
  std::erase_if(oneShots_, [&](const OneShot& s) { return t >= s.end || !mixer.isPlaying(s.voice); });
  const float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.f, 1.f) : 1.f;
  if (VoiceId v = mixer.play(clip, volume_ * scale, false, true)) oneShots_.push_back({v, scale, t + clip->length()});
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  // The margin lets a frame that lands a rounding error short of the end count as past it.
  return playingLoop_ || now() + Clock::kTimeEpsilon < playingUntil_;
}

}  // namespace duel
