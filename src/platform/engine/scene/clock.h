#pragma once

namespace OrvanEngine {

/// The one source of time for the engine and the client. Any thread may read it.
class Clock {
 public:
  /// Seconds since the program started; above 0 from the first moment, and never going back.
  static double Now();

  /// For tests and scripted runs: takes the clock off real time, for good, and moves it on.
  /// The first call also sets it back to the program's start, so that runs are repeatable.
  static void Advance(double seconds);
};

}  // namespace OrvanEngine
