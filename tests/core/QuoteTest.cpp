#include <gtest/gtest.h>

#include "engine/core/Quote.h"

using namespace duel;

TEST(Quote, EscapesWhatCouldBreakALineAndKeepsReadableText) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "'abc'"},
      {"", "''"},
      {"a\nb\tc\r", "'a\\nb\\tc\\r'"},
      {"\x1b[2J", "'\\x1b[2J'"},
      {"it's a\\b", "'it\\'s a\\\\b'"},
      {"caf\xc3\xa9 \xe2\x9c\x93", "'caf\xc3\xa9 \xe2\x9c\x93'"},  // UTF-8 stays as it is
      {"\xc2\x9b" "31m", "'\\xc2\\x9b31m'"},                        // a C1 control introducer
      {"\xff\xc3", "'\\xff\\xc3'"},                                  // not UTF-8, or cut short
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},                         // a lone surrogate
      {std::string("a\0b", 3), "'a\\x00b'"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(quote(value), shown);
}

TEST(Quote, CutsLongValuesAndSaysHowLongTheyWere) {
  EXPECT_EQ(quote(std::string(kQuotedShown, 'x')), "'" + std::string(kQuotedShown, 'x') + "'");
  EXPECT_EQ(quote(std::string(200, 'x')), "'" + std::string(kQuotedShown, 'x') + "'... (200 bytes)");
  // Escapes count as what they show; a cut never splits a character.
  std::string newlines;
  for (std::size_t i = 0; i < kQuotedShown / 2; ++i) newlines += "\\n";
  EXPECT_EQ(quote(std::string(100, '\n')), "'" + newlines + "'... (100 bytes)");
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\xc3\xa9";
  EXPECT_EQ(quote(accents), "'" + accents.substr(0, 2 * kQuotedShown) + "'... (200 bytes)");
}
