/*
 * Checks the replay text format in both directions. Events written one per line by ReplayWriter
 * must come back equal through ReplayReader::parse, grouped under the frame line that follows
 * them, and broken text must yield no replay but a one-line error that says what is wrong.
 */
#include <gtest/gtest.h>

#include "app/Replay.h"

using namespace duel;

namespace {
const char* kHeader = "duelbox-replay 1\nseed 5\nmode pvp\ndifficulty -\ngame Sumo\nscene -\nsize 540 960\n";
}

TEST(Replay, EveryEventWrittenReadsBackTheSame) {
  using T = InputEvent::Type;
  // Compared with exact equality later, so values such as 0.1f and 0.333333343f fail if the writer
  // prints too few digits.
  const std::vector<InputEvent> events = {
      {T::FingerDown, 3, 0, {12.5f, 900.25f}}, {T::FingerMove, 3, 0, {13.f, 0.1f}}, {T::FingerUp, 3, 0, {1.f, 2.f}},
      {T::FingerCancel, 4},  {T::Back},  {T::KeyDown, 0, static_cast<int>(Key::RightShift)},
      {T::KeyUp, 0, static_cast<int>(Key::W)}, {T::PadConnect, 1}, {T::PadDisconnect, 0},
      {T::PadDown, 1, static_cast<int>(PadButton::DpadLeft)}, {T::PadUp, 0, static_cast<int>(PadButton::South)},
      {T::PadStick, 1, 0, {0.333333343f, -1.f}}};
  std::string text = kHeader;
  for (const InputEvent& e : events) text += ReplayWriter::eventLine(e) + "\n";
  // A frame line closes the events above it: the first takes the whole list, the second has none.
  // Nine significant digits are enough to restore the float 1/60 exactly.
  text += "frame 0.0166666675\nframe 0.25\n";
  std::string error;
  std::optional<Replay> r = ReplayReader::parse(text, error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->seed, 5u);
  EXPECT_EQ(r->game, "Sumo");
  ASSERT_EQ(r->frames.size(), 2u);
  EXPECT_EQ(r->frames[0].events, events);
  EXPECT_EQ(r->frames[0].seconds, 1.f / 60.f);
  EXPECT_TRUE(r->frames[1].events.empty());
}

TEST(Replay, AMalformedFileNamesItsLineAndFault) {
  struct Case {
    std::string text, error;
  };
  const std::string h = kHeader;
  for (const Case& c : {Case{"", "not a replay: the file is empty"},
                        Case{"hello\n", "line 1: not a replay"},
                        Case{"duelbox-replay 1\nframe 0.1\n", "the replay has no seed line"},
                        Case{h + "key down Q\n", "line 8: a key line"},
                        Case{h + "pad down 2 South\n", "line 8: a pad slot is 0 or 1"},
                        Case{h + "finger down 1 nan 3\n", "line 8: a position"},
                        Case{h + "frame -1\n", "line 8: frame takes"},
                        Case{h + "frame 0.1\nback\n", "events after the last frame line"},
                        Case{h + "mode both\n", "line 8: mode is"},
                        Case{h + "wobble\n", "line 8: unknown line 'wobble'"},
                        Case{h + "\x1b[2J\n", "line 8: unknown line '\\x1b[2J'"}}) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ReplayReader::parse(c.text, error));
    // A substring match, so the cases pin only the line number and the start of the message.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}
