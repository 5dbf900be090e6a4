/*
 * Compares reading entries through AutherFile with reading the same extents directly from the
 * pack's data file. The pack is written and committed first, then listed, and the shuffled list
 * gives both sides the same order of reads.
 */
#include <random>

#include "platform/core/pack/auther_file.h"
#include "platform/core/pack/pack_store.h"
#include "support/bench.h"
#include "support/temp_folder.h"

using namespace core;

// Entries of 1 to 64 KiB. Either side reads into a buffer of its own, as a caller would.
SK_BENCHMARK(RandomPackRead) {
  constexpr int kEntries = 1000;
  const test::TempFolder folder;
  std::mt19937 random;
  PackStore store(folder.path(), PackStore::Mode::kCreate);
  for (int i = 0; i < kEntries; ++i) {
    // The largest size is 1024 + 64,511 = 65,535 bytes. The generator has its default seed, so
    // each run gets the same sizes.
    store.Put("ui/prefab/window" + std::to_string(i), base::Bytes(1024 + random() % (63 << 10), 1));
  }
  store.Commit();
  std::vector<PackEntry> entries = store.List();
  std::ranges::shuffle(entries, random);

  // Has to come before GetData, which takes no pack as an argument and reads the one opened here.
  AutherFile::QVFile_InitOnlyRead(folder.path());
  const base::File data(folder / "data", base::File::Mode::kRead);
  const auto through_pack = [&] {
    for (const PackEntry& entry : entries)
      benchmark::DoNotOptimize(AutherFile::GetData(entry.name));
  };
  const auto directly = [&] {
    for (const PackEntry& entry : entries) {
      base::Bytes bytes(entry.extent.size);
      data.ReadAt(entry.extent.offset, bytes);
      benchmark::DoNotOptimize(bytes);
    }
  };
  bench::ReportRatio("a random pack read, checksum included / a pread of the same bytes", 1.5,
                     {through_pack}, {directly});
  // Closes the pack while its temporary folder still exists.
  AutherFile::QVFile_UnInit();
}
