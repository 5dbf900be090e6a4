/*
 * Times pieces of work against each other and prints each figure as one row on standard output.
 * SK_BENCHMARK hands each body to Register before main runs, and main then runs them through
 * Google Benchmark, whose own report is silenced. The ratio functions all end in MedianRatio,
 * which repeats the two sides in turn, and pass the median on to Report or ReportReference. A
 * missed target changes only the printed row, while a logged error changes the exit status.
 */
#include "support/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "base/log.h"

namespace bench {
namespace {

constexpr std::size_t kLeastRounds = 7;
constexpr std::size_t kMostRounds = 2001;
constexpr double kSecondsPerRatio = 1;
constexpr int kWarmUpRuns = 3;

/// The benchmarks print their own lines.
class SilentReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>&) override {}
};

/// The median ratio of the two costs, taken in turn.
double MedianRatio(base::FunctionRef<double()> measured, base::FunctionRef<double()> baseline) {
  // The variable counts as set even when it is empty, and then a single round is run. The loop
  // tests its condition last, so there is at least one ratio to take the median of.
  const bool once = std::getenv("SKIRMISH_BENCH_ONCE") != nullptr;
  std::vector<double> ratios;
  double spent = 0;
  do {
    spent += Seconds([&] {
      // The two sides of a ratio run back to back, so a machine that slows down for a while slows
      // both. The time spent also includes any set-up that the sides leave out of their cost.
      const double cost = measured();
      ratios.push_back(cost / baseline());
    });
  } while (!once && ratios.size() < kMostRounds &&
           (ratios.size() < kLeastRounds || spent < kSecondsPerRatio));

  std::ranges::sort(ratios);
  // An even number of ratios gives the upper of the middle two: of 8, index 4, the fifth smallest.
  return ratios[ratios.size() / 2];
}

double MedianRatioPerUnit(Side measured, Side baseline) {
  return MedianRatio([&] { return Seconds(measured.run) / measured.units; },
                     [&] { return Seconds(baseline.run) / baseline.units; });
}

}  // namespace

void ReportRatio(std::string_view what, double target, Side measured, Side baseline) {
  Report(what, MedianRatioPerUnit(measured, baseline), target);
}

void ReportCostRatio(std::string_view what, double target, base::FunctionRef<double()> measured,
                     base::FunctionRef<double()> baseline) {
  Report(what, MedianRatio(measured, baseline), target);
}

void ReportReferenceRatio(std::string_view what, Side measured, Side baseline) {
  ReportReference(what, MedianRatioPerUnit(measured, baseline));
}

void Report(std::string_view what, double figure, double target) {
  fmt::print("{:<76} {:>8.3g}   target {:<4g} {}\n", what, figure, target,
             figure <= target ? "ok" : "MISSED");
  std::fflush(stdout);
}

void ReportReference(std::string_view what, double figure) {
  fmt::print("{:<76} {:>8.3g}   reference\n", what, figure);
  std::fflush(stdout);
}

void ReportSkipped(std::string_view what, std::string_view why) {
  fmt::print("{:<76} {:>8}   {}\n", what, "-", why);
  std::fflush(stdout);
}

void ReportAllocations(std::string_view what, base::FunctionRef<void()> work) {
  // The first runs may fill caches and grow buffers, so they are not counted. Work that keeps
  // state between runs has moved on by three runs when the counted one starts.
  for (int i = 0; i < kWarmUpRuns; ++i) work();
  Report(fmt::format("{}: allocations", what), static_cast<double>(test::CountAllocations(work)),
         0);
}

double Seconds(base::FunctionRef<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool Register(const char* name, void (*body)()) {
  // The body repeats its own work and prints its own rows, so the library must run it once. Left
  // to choose a count, it would print the rows several times.
  benchmark::RegisterBenchmark(name, [body](benchmark::State& state) {
    while (state.KeepRunning()) body();
  })->Iterations(1);
  return true;
}

}  // namespace bench

int main(int argc, char** argv) {
  // An error line means that something else was measured than was meant.
  int errors = 0;
  base::SetLogEcho(false);
  const base::LogListener listener([&](base::LogLevel level, std::string_view text) {
    if (level == base::LogLevel::kError && ++errors == 1) fmt::print(stderr, "error: {}\n", text);
  });

  benchmark::Initialize(&argc, argv);
  bench::SilentReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
