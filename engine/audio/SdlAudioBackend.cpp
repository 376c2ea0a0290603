#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace duel {

namespace {
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms: short enough for taps, long enough for phones

// On a machine without a sound card the ALSA library, which SDL loads to
// find a device, writes its own error lines to the terminal before SDL gives
// up. SDL offers no way to turn them off, so the library's error handler is
// set here to drop them: SDL opens the same shared library, which then stays
// loaded for the run. Our one "Sound is off" line says what happened.
using SoundLibraryErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void dropSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibrary() {
  static const bool quiet = [] {
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return false;  // no such library: nothing will print
    auto set = reinterpret_cast<int (*)(SoundLibraryErrorHandler)>(dlsym(lib, "snd_lib_error_set_handler"));
    return set && set(&dropSoundLibraryMessage) == 0;
  }();
  (void)quiet;
}

// Runs on SDL's audio thread.
void SDLCALL feed(void* mixer, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(AudioMixer& mixer, std::string& error) {
  bool ownsSubsystem = false;
  quietSoundLibrary();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    ownsSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = &feed;
  want.userdata = &mixer;
  SDL_AudioSpec got{};
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device == 0) {
    error = SDL_GetError();
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, ownsSubsystem));
}

std::unique_ptr<AudioBackend> SdlAudioBackend::openOrSilent(AudioMixer& mixer) {
  std::string error;
  if (auto backend = open(mixer, error)) return backend;
  std::string line = "Sound is off: no audio device could be opened (" + (error.empty() ? "unknown reason" : error) + ")";
  std::fprintf(stderr, "%s\n", line.c_str());
  DebugLog::write(line);
  return std::make_unique<SilentAudioBackend>();
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace duel
