#pragma once

namespace korvalen::bench {

// Registers every benchmark with Google Benchmark, in the order of the table.
void registerBenchmarks();

// Closes the window the benchmarks share; call it before the application object goes.
void closeSharedWindow();

}  // namespace korvalen::bench
