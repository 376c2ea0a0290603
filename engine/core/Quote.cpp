/*
 * Builds the quoted, escaped and shortened form of an outside value. quote() walks the bytes,
 * copies a character that printableSequence() accepts whole, and sends each other byte through
 * escape().
 */
#include "engine/core/Quote.h"

#include <cstdio>

namespace duel {

namespace {
// Length of the well-formed UTF-8 sequence starting at s[i] that is a
// printable character (no C1 control), or 0.
std::size_t printableSequence(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  // Stray continuation bytes and the overlong leads 0xC0 and 0xC1 give 0. Leads from 0xF5 up land
  // in the 3 branch and are refused by the next line.
  std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (c >= 0xF5 || n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  // In bounds, because n is at least 2 here.
  auto c1 = static_cast<unsigned char>(s[i + 1]);
  if (n == 2 && c == 0xC2 && c1 < 0xA0) return 0;           // C1 controls U+0080 … U+009F
  if (n == 3 && c == 0xE0 && c1 < 0xA0) return 0;           // overlong
  if (n == 3 && c == 0xED && c1 >= 0xA0) return 0;          // surrogates
  if (n == 4 && ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))) return 0;  // overlong, beyond U+10FFFF
  return n;
}

std::string escape(unsigned char c) {
  switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\\': return "\\\\";
    case '\'': return "\\'";
    default: break;
  }
  if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
  char buf[5];
  std::snprintf(buf, sizeof buf, "\\x%02x", c);
  return buf;
}
}  // namespace

std::string quote(std::string_view value) {
  std::string out = "'";
  std::size_t shown = 0, i = 0;
  while (i < value.size() && shown < kQuotedShown) {
    auto c = static_cast<unsigned char>(value[i]);
    std::size_t n = c >= 0x80 ? printableSequence(value, i) : 0;
    if (n) {
      out.append(value.substr(i, n));
      i += n;
      ++shown;
    } else {
      std::string e = escape(c);
      out += e;
      // An escape counts by its printed width, so the limit can be passed slightly: 79 shown plus
      // \x1b makes 83.
      shown += e.size();
      ++i;
    }
  }
  out += '\'';
  // i falls short of the end only when the limit stopped the loop; the length given is in raw
  // bytes.
  if (i < value.size()) out += "... (" + std::to_string(value.size()) + " bytes)";
  return out;
}

}  // namespace duel
