#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace duel {

using VoiceId = std::uint64_t;  // 0: no voice

// Mixes the playing voices into the output. Voices are started and stopped
// on the game thread; mix() runs on the device's audio thread, so the voice
// list is guarded by a mutex and mix() never allocates or frees. Finished
// voices let go of their clips in update(), on the game thread.
//
// Volume changes, stops and the global volume glide over kRampFrames so that
// nothing clicks.
class AudioMixer {
 public:
  static constexpr int kSampleRate = AudioClip::kSampleRate;
  static constexpr int kMaxVoices = 24;
  static constexpr int kRampFrames = 256;  // about 6 ms

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The run's mixer. It starts silent; the app gives it a device.
  static AudioMixer& get();

  // Replaces the backend (null: the silent one). Close a device before SDL quits.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }

  // The global output volume, 0 … 1 (the menu's volume slider).
  void setVolume(float volume);
  float volume() const;

  // Starts a voice. When all voices are busy the oldest fading one goes, then
  // the oldest one-shot, then the oldest voice that does not loop; when every
  // voice loops the new one is refused (0). A null or empty clip gives 0.
  VoiceId play(ClipPtr clip, float volume, bool loop, bool oneShot);
  void stop(VoiceId id);  // fades out over kRampFrames
  void setVoiceVolume(VoiceId id, float volume);
  bool isPlaying(VoiceId id) const;  // started, not ended, not stopped
  void stopAll();
  int voiceCount() const;  // voices still sounding, fading ones included

  // Game thread, once per frame: the backend's turn, then finished voices
  // let go of their clips.
  void update(double gameTime);

  // Fills `out` with `frames` mono samples (-1 … 1).
  void mix(float* out, int frames);
  // Plays `frames` samples through unheard (no device): every voice moves on,
  // glides and ends exactly as mix() would have it, without the samples.
  void skip(long frames);

 private:
  struct Voice {
    VoiceId id = 0;
    ClipPtr clip;  // kept until update() so the audio thread never frees it
    long pos = 0;
    float gain = 0.f;
    float target = 0.f;
    bool loop = false;
    bool oneShot = false;
    bool stopping = false;
    bool active = false;
  };
  int indexLocked(VoiceId id) const;  // -1: not sounding
  Voice* findLocked(VoiceId id);
  Voice* freeSlotLocked();

  mutable std::mutex mutex_;
  std::array<Voice, kMaxVoices> voices_;
  float volume_ = 1.f;
  float outputGain_ = 1.f;  // glides towards volume_
  VoiceId nextId_ = 1;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace duel
