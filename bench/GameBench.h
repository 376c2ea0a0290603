#pragma once

namespace duel::bench {
// Measures every registered game and prints the table (see GameBench.cpp).
void runGameFigures();
}  // namespace duel::bench
