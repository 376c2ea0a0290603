#pragma once
#include "engine/audio/AudioClip.h"

namespace duel {

// The sounds every game may use, made by the synth once per run.
enum class StockSound {
  Click,      // a button
  CountTick,  // one step of the count-down
  Whistle,    // the start signal
  Fanfare,    // a win
  Pop,
  Hit,
  Miss,
  Splash,
  Whoosh,
  Coin,
  Slap,
  Thud,
  MenuMusic,  // a cheerful loop of about 15 s
};

inline constexpr StockSound kAllStockSounds[] = {
    StockSound::Click, StockSound::CountTick, StockSound::Whistle, StockSound::Fanfare, StockSound::Pop,
    StockSound::Hit,   StockSound::Miss,      StockSound::Splash,  StockSound::Whoosh,  StockSound::Coin,
    StockSound::Slap,  StockSound::Thud,      StockSound::MenuMusic};

const char* stockSoundName(StockSound s);  // "click", "count", "whistle", …
AudioClip makeStockSound(StockSound s);

}  // namespace duel
