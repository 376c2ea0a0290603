#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace duel {

// A value that came from outside (a command-line argument, a file name, a
// line of a file), made safe to print inside one message line: in single
// quotes, control characters and bytes that are not UTF-8 written as escapes
// (\n, \t, \x1b, ...), and cut after about kShown characters with the full
// length added, so a value can neither split the line nor drive the terminal.
std::string quote(std::string_view value);

inline constexpr std::size_t kQuotedShown = 80;

}  // namespace duel
