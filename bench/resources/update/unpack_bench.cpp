/*
 * Measures the unpacking of a signed update archive: its time against plain inflating, and its
 * peak memory beyond the largest entry. Both benchmarks write an archive of 2,000 entries into a
 * test pack's folder and differ in the size of the first entry. Unpack starts the work and waits
 * until it reports success or an error.
 */
#include <fstream>
#include <random>
#include <thread>

#include <malloc.h>

#include "base/log.h"
#include "resources/update/qv_un_zip.h"
#include "resources/update/zip_reader.h"
#include "support/bench.h"
#include "support/resources/test_pack.h"
#include "support/resources/update_signer.h"
#include "support/resources/zip_file.h"
#include "support/scoped_settings.h"

namespace {

constexpr int kEntries = 2000;
constexpr std::size_t kMebibyte = 1 << 20;
constexpr std::size_t kLargest = 20 * kMebibyte;

/// Bytes that deflate to about a half, as scripts and bundles do.
std::string Content(std::size_t size, std::mt19937& random) {
  std::string content(size, 0);
  // Twelve equally likely letters carry about 3.6 bits each, or 45% of a byte.
  for (char& c : content) c = static_cast<char>('a' + random() % 12);
  return content;
}

std::string WriteArchive(const test::TempFolder& folder, std::size_t first_size) {
  std::mt19937 random;
  test::ZipEntries entries{{"0", Content(first_size, random)}};
  for (int i = 1; i < kEntries; ++i) {
    entries.emplace_back(std::to_string(i), Content(1000 + random() % 30'000, random));
  }
  return folder.Write("update.zip", test::UpdateSigner::Sign(test::ZipOf(entries)));
}

void Unpack(const std::string& archive) {
  // Declared before the work, and so restored after it is destroyed: the settings hold for as long
  // as the unpacking needs them.
  const test::ScopedSettings trust(test::UpdateSigner::Trusting());
  client::QVUnZip work;
  work.ExcuteUnzip(archive, {.offered = "1.3.1"});  // The version that the signer signs.
  // Polls once a millisecond, which can add about that much to the measured time.
  while (!work.get_UnZipSuccess()) {
    if (work.get_IsError()) base::Fail("The unpacking failed");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

/// A line of /proc/self/status, in MiB.
double MemoryFigure(std::string_view label) {
  std::ifstream status("/proc/self/status");
  // Skips word by word to the label, after which the number follows: "VmRSS: 20480 kB" gives 20.
  // If the label is missing, the stream ends and the result is 0.
  for (std::string word; status >> word && word != label;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace

SK_BENCHMARK(UnpackingTime) {
  base::SetLogEcho(false);
  const test::TestPack pack;
  const std::string archive = WriteArchive(pack.package, kMebibyte);
  const auto inflate = [&] {
    client::ZipReader reader(archive);
    for (std::size_t i = 0; i < reader.entry_count(); ++i) benchmark::DoNotOptimize(reader.Read(i));
  };
  bench::ReportRatio("update: unpacking 2,000 entries durably / inflating them", 2,
                     {[&] { Unpack(archive); }}, {inflate});
}

SK_BENCHMARK(UnpackingMemory) {
  base::SetLogEcho(false);
  const test::TestPack pack;
  const std::string archive = WriteArchive(pack.package, kLargest);
  // Returns freed heap to the system first. Memory left from building the archive would otherwise
  // count in the starting figure and hide what the unpacking takes.
  malloc_trim(0);
  // The temporary stream closes at the end of the statement, so the reset is done before the next
  // figure is read.
  std::ofstream("/proc/self/clear_refs") << "5";  // Resets the peak.
  const double before = MemoryFigure("VmRSS:");
  Unpack(archive);
  // With 30 MiB before and a peak of 60, the result is 60 - 30 - 20 = 10, within the 16 given
  // here.
  bench::Report("update: MiB held while unpacking, beyond the largest entry",
                MemoryFigure("VmHWM:") - before - kLargest / kMebibyte, 16);
}
