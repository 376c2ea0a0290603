#pragma once
#include <string>

#include "engine/core/Math.h"

namespace duel::art {

// The cache key of a painted sprite: its kind and every parameter that
// changes its pixels, e.g. spriteKey("circle", 64, colors::red).
class SpriteKey {
 public:
  template <class... Parts>
  explicit SpriteKey(const std::string& kind, const Parts&... parts) : text_(kind) {
    (append(parts), ...);
  }
  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }

 private:
  void append(int v);
  void append(float v);
  void append(bool v) { append(v ? 1 : 0); }
  void append(const Color& c);
  void append(const std::string& s);
  void append(const char* s) { append(std::string(s)); }

  std::string text_;
};

}  // namespace duel::art
