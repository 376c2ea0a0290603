/*
 * Fuzz targets enter themselves in a name-to-function map during static initialization, before any
 * test runs. The test then checks that map and corpus folders match both ways, and feeds each
 * file's raw bytes to its target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace duel::fuzz {

namespace {
std::map<std::string, Entry>& registry() {
  // Built on the first call, so registrations from other files work whatever order their statics
  // are initialized in.
  static std::map<std::string, Entry> targets;
  return targets;
}
}  // namespace

bool add(std::string_view file, Entry entry) {
  // The path ".../targets/replay.cpp" gives the key "replay", which must equal the corpus folder's
  // name; a second file with the same stem would replace the first.
  registry()[fs::path(file).stem().string()] = entry;
  return true;
}

}  // namespace duel::fuzz

// What `make fuzz` starts from, run by the ordinary tests: every target
// compiles, has seeds, and takes each seed without a sanitizer report.
TEST(FuzzSeeds, EveryTargetTakesEverySeedOfItsCorpus) {
  const auto& targets = duel::fuzz::registry();
  ASSERT_FALSE(targets.empty());
  for (const auto& folder : fs::directory_iterator(DUELBOX_FUZZ_CORPUS))
    EXPECT_TRUE(targets.count(folder.path().filename().string())) << "seeds without a target: " << folder.path();
  for (const auto& [name, entry] : targets) {
    SCOPED_TRACE(name);
    fs::path corpus = fs::path(DUELBOX_FUZZ_CORPUS) / name;
    // A failure here ends the whole test, so later targets are not run.
    ASSERT_TRUE(fs::is_directory(corpus)) << "a target without seeds: " << corpus;
    int seeds = 0;
    for (const auto& seed : fs::directory_iterator(corpus)) {
      SCOPED_TRACE(seed.path().filename().string());
      std::ifstream in(seed.path(), std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
      ++seeds;
    }
    EXPECT_GT(seeds, 0);
  }
}
