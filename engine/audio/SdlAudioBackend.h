#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace duel {

// The system's default output device through SDL: float samples at 44100 Hz,
// mono (SDL turns them into whatever the device wants). The device's audio
// thread pulls them from the mixer.
class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default device fed by `mixer`, which must outlive the backend
  // (give it to that mixer). Null on failure, with the reason in `error`.
  static std::unique_ptr<SdlAudioBackend> open(AudioMixer& mixer, std::string& error);
  // The same, but when no device opens it says so in one line on stderr and
  // in the debug log, and hands back a silent backend: the game goes on.
  static std::unique_ptr<AudioBackend> openOrSilent(AudioMixer& mixer);

  ~SdlAudioBackend() override;
  const char* name() const override { return "sdl"; }
  bool hasDevice() const override { return true; }

 private:
  SdlAudioBackend(std::uint32_t device, bool ownsSubsystem) : device_(device), ownsSubsystem_(ownsSubsystem) {}

  std::uint32_t device_;
  bool ownsSubsystem_;
};

}  // namespace duel
