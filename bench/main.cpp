// rw_bench [NAME...]: prints the ratios of every benchmark, or of those named; some run only
// when named.

#include "bench/Bench.h"
#include "platform/system/Numbers.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

// The first run always replaces the initial maximum, so `runs` must be at least 1. The result is
// in seconds.
double BestTime(const std::function<void()>& work, int runs) {
    using namespace std::chrono;
    auto best = duration<double>::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = steady_clock::now();
        work();
        best = std::min<duration<double>>(best, steady_clock::now() - start);
    }
    return best.count();
}

// Sorts its own copy, so the caller's order stays. The list must not be empty. With 4, 1, 3, 2 the
// middle is 2 and the result (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps directly are counted only in `hblkhd`.
    return heap.uordblks + heap.hblkhd;
}

void Report(const char* name, double value) {
    std::printf("%s %s\n", name, FormatFixed(value, 2).c_str());
    // Flushed per line, so that finished results survive a later benchmark that ends the process.
    std::fflush(stdout);
}

std::map<std::string, TBenchmark>& Benchmarks() {
    // Built on first use, so that static initialisers in other files can already register here.
    static std::map<std::string, TBenchmark> benchmarks;
    return benchmarks;
}

int main(int argc, char** argv) {
    for (const auto& [name, benchmark] : Benchmarks())
        if (argc == 1 ? !benchmark.OnRequest
                      : std::find(argv + 1, argv + argc, name) != argv + argc)
            benchmark.Run();
}
