/*
 * Prints the per-game figures, then runs the selected benchmarks.
 */
#include <benchmark/benchmark.h>

#include "bench/GameBench.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Runs whatever --benchmark_filter selects.
  duel::bench::runGameFigures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
