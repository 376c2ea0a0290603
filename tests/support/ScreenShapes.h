#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace duel::testing {

// The screens every game plays on, in pixels: the phones' 9:16 and 9:19.5,
// and the tablets' 10:16 and 3:4.
struct ScreenShape {
  const char* name;
  Vec2 size;
};

inline constexpr Vec2 kPhone{1080.f, 1920.f};      // 9:16, the reference design
inline constexpr Vec2 kTallPhone{1080.f, 2340.f};  // 9:19.5
inline constexpr Vec2 kSmallPhone{540.f, 960.f};   // 9:16 at the window's own size
inline constexpr ScreenShape kScreenShapes[] = {
    {"9:16", kPhone}, {"9:19.5", kTallPhone}, {"10:16", {1200.f, 1920.f}}, {"3:4", {1536.f, 2048.f}}};

// Every phone and tablet shape, then the odd screens a test adds.
inline std::vector<ScreenShape> everyScreenAnd(std::initializer_list<ScreenShape> more = {}) {
  std::vector<ScreenShape> out(std::begin(kScreenShapes), std::end(kScreenShapes));
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

// A shape's name as a test's name: "9:19.5" gives "9x19_5", "tall strip" "tall_strip".
inline std::string testName(const ScreenShape& shape) {
  std::string out;
  for (const char* c = shape.name; *c; ++c) out += *c == ':' ? 'x' : std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return out;
}
inline std::string shapeTestName(const ::testing::TestParamInfo<ScreenShape>& info) { return testName(info.param); }
inline void PrintTo(const ScreenShape& shape, std::ostream* os) { *os << shape.name; }

}  // namespace duel::testing
