// How a benchmark states its target, for the one table that cardhall-bench prints.
//
//   void sortHand(benchmark::State& state) {
//     for (auto _ : state) ...;
//     bench::expectTime(state, 2us);
//   }
//   BENCHMARK(sortHand)->Name("rules/sort a hand");
//
// Each benchmark has a process of its own, but its function may be called there several times unless ->Iterations()
// fixes the count. Times are wall-clock times of one iteration, the best of a few rounds. A row has one target at most.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace cardhall::bench {

// A background and 300 card-sized sprites at 1280x720, drawn by SDL_Renderer.
inline constexpr const char* kReferenceScene = "draw/reference scene, SDL_Renderer";

void expectTime(benchmark::State& state, std::chrono::duration<double> atMost);
// No more than `factor` times the time of the row of that name.
void expectRelative(benchmark::State& state, const std::string& row, double factor = 1);
// For a row that measures something else than time, such as "MB" or "allocations".
void expectFigure(benchmark::State& state, double measured, double atMost, const std::string& unit);

void reportDrawCalls(benchmark::State& state, int drawCalls);

// How often this thread has called operator new.
std::uint64_t countAllocations();

}  // namespace cardhall::bench
