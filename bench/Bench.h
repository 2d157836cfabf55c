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

std::map<std::string, void (*)()>& Benchmarks();

#define BENCH(name)                                                                                \
    static void name();                                                                            \
    static const bool Listed##name = Benchmarks().emplace(#name, name).second;                     \
    static void name()
