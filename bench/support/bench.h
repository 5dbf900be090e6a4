#pragma once

#include <string_view>

#include <benchmark/benchmark.h>

#include "base/function_ref.h"
#include "support/allocations/allocation_counter.h"

// Our targets are ratios and counts, which hold on any machine, and never times. Each report is one
// line of `./dev bench`.

/// Defines a benchmark: a function that sets its scene once, and reports.
#define SK_BENCHMARK(name)                                             \
  static void name();                                                  \
  static const bool name##_registered = bench::Register(#name, &name); \
  static void name()

namespace bench {

/// One side of a ratio: some work, and how many units (calls, objects, messages) one run of it has.
struct Side {
  base::FunctionRef<void()> run;
  double units = 1;
};

/// Runs the two sides in turn, many times, and reports the median ratio of their costs per unit.
void ReportRatio(std::string_view what, double target, Side measured, Side baseline);

/// The same, for sides that time themselves, to leave their set-up out. They return their cost.
void ReportCostRatio(std::string_view what, double target, base::FunctionRef<double()> measured,
                     base::FunctionRef<double()> baseline);

/// The same, for a ratio that has no target of ours: another program's, to compare ours with.
void ReportReferenceRatio(std::string_view what, Side measured, Side baseline);

/// Reports a figure that should be at most `target`.
void Report(std::string_view what, double figure, double target);

/// Reports a figure to compare others with, which has no target.
void ReportReference(std::string_view what, double figure);

/// Reports a row that could not be measured, and why.
void ReportSkipped(std::string_view what, std::string_view why);

/// Reports what the work allocates once it has warmed up. The target is nothing.
void ReportAllocations(std::string_view what, base::FunctionRef<void()> work);

/// How long the work takes.
double Seconds(base::FunctionRef<void()> work);

/// For SK_BENCHMARK.
bool Register(const char* name, void (*body)());

}  // namespace bench
