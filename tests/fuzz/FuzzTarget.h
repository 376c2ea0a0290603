#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// One fuzz target per file in tests/fuzz/targets/, named after the file:
//
//   DUELBOX_FUZZ_TARGET() {
//     ... feed data[0 .. size) to one reader of outside bytes ...
//     return 0;
//   }
//
// Under `make fuzz` (DUELBOX_LIBFUZZER) the body is libFuzzer's entry and each
// file becomes its own program; in the ordinary test build every body is
// registered by name and run over tests/fuzz/corpus/<name>/.
namespace duel::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);
bool add(std::string_view file, Entry entry);

}  // namespace duel::fuzz

#ifdef DUELBOX_LIBFUZZER
#define DUELBOX_FUZZ_TARGET()                                                            \
  static int fuzzOne(const std::uint8_t* data, std::size_t size);                        \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {    \
    return fuzzOne(data, size);                                                          \
  }                                                                                      \
  static int fuzzOne(const std::uint8_t* data, std::size_t size)
#else
#define DUELBOX_FUZZ_TARGET()                                                            \
  static int fuzzOne(const std::uint8_t* data, std::size_t size);                        \
  [[maybe_unused]] static const bool fuzzRegistered = duel::fuzz::add(__FILE__, fuzzOne); \
  static int fuzzOne(const std::uint8_t* data, std::size_t size)
#endif
