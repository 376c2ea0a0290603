/*
 * Feeds argument lists to parseOptions in process and checks either the options it fills in or the
 * text of its error. An empty error means the command line was accepted. Messages are matched by a
 * telling fragment or prefix, so the rest of their wording may change.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

using namespace duel;

namespace {
// Puts a program name in front, since real arguments start at index 1. The vector is a by-value
// copy, so the insertion stays local.
ParseResult parse(std::vector<const char*> args) {
  args.insert(args.begin(), "duelbox");
  return parseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(AppOptions, ReadsEveryFlag) {
  auto r = parse({"--size", "720x1280", "--game", "TicTacToe", "--mode", "bot", "--difficulty", "hard", "--seed",
                  "9", "--headless", "--seconds", "2.5", "--screenshot", "x.png", "--verbose"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.width, 720);
  EXPECT_EQ(r.options.height, 1280);
  EXPECT_EQ(r.options.game, "TicTacToe");
  EXPECT_EQ(r.options.mode, "bot");
  EXPECT_EQ(r.options.difficulty, "hard");
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_TRUE(r.options.headless);
  EXPECT_FLOAT_EQ(r.options.seconds, 2.5f);
  EXPECT_EQ(r.options.screenshot, "x.png");
}

TEST(AppOptions, BadValuesGiveAClearMessage) {
  struct Case {
    std::vector<const char*> args;
    const char* mentions;
  };
  // Some values are well formed but out of range, such as 100000x5 and -1. Others are valid alone
  // and fail only in combination, such as a screenshot without --headless.
  for (const Case& c : {Case{{"--bogus"}, "unknown option '--bogus'"},
                        Case{{"--size", "12x"}, "--size"},
                        Case{{"--size", "100000x5"}, "--size"},
                        Case{{"--mode", "solo"}, "pvp or bot"},
                        Case{{"--difficulty", "insane"}, "easy, medium or hard"},
                        Case{{"--seconds", "-1"}, "--seconds"},
                        Case{{"--seconds", "nan"}, "--seconds"},
                        Case{{"--scene", "one"}, "--scene"},
                        Case{{"--seed"}, "--seed"},
                        Case{{"--screenshot", "a.png"}, "--headless"},
                        Case{{"--seconds", "2"}, "--seconds works with --headless"},
                        Case{{"--help", "--privacy-url", "javascript:x"}, "http or https address, not 'javascript:x'"},
                        Case{{"--headless", "--screenshot", "/tmp"}, "--screenshot: '/tmp' is a directory"},
                        Case{{"--scene", "2", "--game", "X"}, "not both"}}) {
    auto r = parse(c.args);
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

TEST(AppOptions, EchoedValuesAreCutAndCannotBreakTheLine) {
  std::string value = "\x1b[2J" + std::string(300, 'x') + "\nnext";
  auto r = parse({"--difficulty", value.c_str()});
  EXPECT_EQ(r.error.rfind("--difficulty takes easy, medium or hard, not '\\x1b[2Jxxx", 0), 0u) << r.error;
  // The value is 309 bytes long: 4 for the escape sequence, 300 x's and 5 for the newline and
  // "next".
  EXPECT_NE(r.error.find("... (309 bytes)"), std::string::npos) << r.error;
  EXPECT_LT(r.error.size(), 160u) << r.error;
  // Read as unsigned, so bytes from 0x80 up don't turn negative and fail the comparison.
  for (unsigned char c : r.error) EXPECT_GE(c, 0x20) << r.error;
}
