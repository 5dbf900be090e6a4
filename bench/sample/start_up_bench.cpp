#include "base/error.h"
#include "support/bench.h"
#include "support/sample/sample.h"

// Both sides are timed to their exit. The client is told to quit as its login screen opens, and so
// still draws that screen's first frame.
SK_BENCHMARK(StartUp) {
  const auto server = test::StartSampleServer();
  const test::TempFolder data;
  double client_memory = 0;
  double window_memory = 0;

  const auto start_client = [&] {
    const auto client = test::StartSampleClient(data, "1280x720");
    client->Await("login: ");
    client->Send("quit");
    if (client->AwaitExit() != 0) base::Fail("The client failed: {}", client->log());
    client_memory = client->peak_kibibytes();
  };
  const auto open_window = [&] {
    test::Process window({test::Built("bare-window")});
    if (window.AwaitExit() != 0) base::Fail("The bare window failed: {}", window.log());
    window_memory = window.peak_kibibytes();
  };

  start_client();  // The first start installs and updates.
  bench::ReportRatio("second start to the login screen / a bare window", 2, {start_client},
                     {open_window});
  bench::Report("its peak memory / a bare window's", client_memory / window_memory, 1.6);
}
