#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The shortest of some runs, in seconds.
double BestTime(const std::function<void()>& work, int runs = 5);
/// The middle value; of an even count, the mean of the two in the middle.
double Median(std::vector<double> values);
/// The bytes of heap in use.
std::size_t HeapInUse();
/// Prints a line of the report.
void Report(const char* name, double value);

struct TBenchmark {
    void (*Run)();
    /// Run only when named.
    bool OnRequest;
};
std::map<std::string, TBenchmark>& Benchmarks();

#define BENCH_LISTED(name, onRequest)                                                              \
    static void name();                                                                            \
    static const bool Listed##name =                                                               \
        Benchmarks().emplace(#name, TBenchmark{name, onRequest}).second;                           \
    static void name()
#define BENCH(name) BENCH_LISTED(name, false)
#define BENCH_ON_REQUEST(name) BENCH_LISTED(name, true)
