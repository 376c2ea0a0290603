#include "engine/audio/SoundBank.h"

#include <system_error>

#include "engine/core/Log.h"

namespace duel {

SoundBank::SoundBank() {
  try {
    music_ = std::async(std::launch::async, [] { return makeStockSound(StockSound::MenuMusic); });
  } catch (const std::system_error&) {
    // No thread to be had: the music is made when it is first asked for, like the rest.
  }
}

ClipPtr SoundBank::stock(StockSound s) const {
  ClipPtr& clip = stock_[static_cast<std::size_t>(s)];
  if (!clip) {
    // The music may still be on its way: waiting for it is never longer than making it here.
    const bool started = s == StockSound::MenuMusic && music_.valid();
    clip = std::make_shared<const AudioClip>(started ? music_.get() : makeStockSound(s));
    clips_[clip->name] = clip;
  }
  return clip;
}

SoundBank& SoundBank::get() {
  static SoundBank bank;
  return bank;
}

ClipPtr SoundBank::find(const std::string& name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  for (StockSound s : kAllStockSounds)
    if (name == stockSoundName(s)) return stock(s);
  return nullptr;
}

ClipPtr SoundBank::make(const std::string& name, const ClipRecipe& recipe) {
  if (name.empty() || !recipe) {
    DebugLog::write(name.empty() ? "SoundBank: a clip needs a name" : "SoundBank: no recipe for clip " + name);
    return nullptr;
  }
  if (ClipPtr have = find(name)) return have;
  AudioClip clip = recipe();
  clip.name = name;
  auto shared = std::make_shared<const AudioClip>(std::move(clip));
  clips_[name] = shared;
  return shared;
}

void SoundBank::releaseUnused() {
  std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace duel
