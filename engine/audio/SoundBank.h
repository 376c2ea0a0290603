#pragma once
#include <array>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StockSound.h"

namespace duel {

// Makes a clip, usually with Synth::render.
using ClipRecipe = std::function<AudioClip()>;

// The run's clips, each made once and shared; games add their own under a
// name of their choosing. A stock sound is made the first time it is asked
// for, except the menu's music: it takes longer than everything else
// together, so the bank starts it on a worker thread when it is first used
// (the app does that at start-up) and the menu takes it when it is ready.
// The samples are the same on any thread, so nothing the game hears or does
// depends on it.
class SoundBank {
 public:
  static SoundBank& get();

  ClipPtr stock(StockSound s) const;
  // The clip made under `name` (stock names included), or null.
  ClipPtr find(const std::string& name) const;
  // The clip under `name`; the recipe runs only the first time. An empty name
  // or recipe gives null and a line in the debug log.
  ClipPtr make(const std::string& name, const ClipRecipe& recipe);
  // Lets go of games' clips that nothing plays or holds any more.
  void releaseUnused();
  std::size_t size() const { return clips_.size(); }

 private:
  SoundBank();

  // Made on first use: a cache, so asking stays a const operation.
  mutable std::array<ClipPtr, std::size(kAllStockSounds)> stock_;
  mutable std::unordered_map<std::string, ClipPtr> clips_;
  mutable std::future<AudioClip> music_;
};

}  // namespace duel
