#pragma once

namespace duel {

class AudioMixer;

// Where the mixer's sound goes: an audio device, or nowhere.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;  // closes the device; no callback runs after it
  virtual const char* name() const = 0;
  virtual bool hasDevice() const = 0;
  // Once per game frame, on the game thread, with the game's run time in
  // seconds. A device pulls sound on its own thread and ignores this; the
  // silent backend moves the voices on by the game time that passed.
  virtual void advance(AudioMixer&, double /*gameTime*/) {}
};

}  // namespace duel
