#include "platform/engine/assets/stored_data.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

constexpr std::size_t kBlock = StoredData::kBlockSize;
constexpr std::size_t kBefore = 7;  // What lies in the file before the data.

/// Two and a half blocks of data, whose checksum continues that of the record's name.
class StoredDataTest : public testing::Test {
 protected:
  StoredDataTest() {
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 % 251);
    path = folder.Write("data", std::string(kBefore, '-') + std::string(base::AsText(data)));
  }

  StoredData Stored() const {
    const std::uint32_t name = base::Crc32c(base::ToBytes("name"));
    return StoredData(std::make_shared<const base::File>(path, base::File::Mode::kRead), kBefore,
                      data.size(), name, base::Crc32c(data, name));
  }

  void Overwrite(std::size_t offset, std::string_view bytes) const {
    base::File(path, base::File::Mode::kUpdate).WriteAt(kBefore + offset, base::ToBytes(bytes));
  }

  base::Bytes Read(const StoredData& stored, std::uint64_t offset, std::size_t size) const {
    base::Bytes bytes(size);
    bytes.resize(stored.ReadAt(offset, bytes));
    return bytes;
  }

  base::Bytes Slice(std::size_t offset, std::size_t size) const {
    return {data.begin() + offset, data.begin() + offset + size};
  }

  base::Bytes data = base::Bytes(2 * kBlock + kBlock / 2);
  test::TempFolder folder;
  std::string path;
};

TEST_F(StoredDataTest, ReadsWhatWasCheckedAcrossBlocksAndUpToItsEnd) {
  StoredData stored = Stored();
  EXPECT_EQ(stored.ReadAll(), data);
  EXPECT_TRUE(Read(stored, 0, 10).empty());  // Not yet verified.

  stored.Verify();
  EXPECT_EQ(Read(stored, 5, 10), Slice(5, 10));
  EXPECT_EQ(Read(stored, kBlock - 3, kBlock + 6), Slice(kBlock - 3, kBlock + 6));
  EXPECT_EQ(Read(stored, data.size() - 4, 100), Slice(data.size() - 4, 4));
  EXPECT_TRUE(Read(stored, data.size(), 1).empty());
}

TEST_F(StoredDataTest, RefusesDamageAndReadsNothingThatChangedOrWentSince) {
  StoredData stored = Stored();
  stored.Verify();
  EXPECT_EQ(Read(stored, 0, 4), Slice(0, 4));

  Overwrite(kBlock + 1, "x");
  EXPECT_THROW(Stored().ReadAll(), base::Error);
  EXPECT_THROW(Stored().Verify(), base::Error);
  EXPECT_FALSE(stored.has_changed());
  EXPECT_TRUE(Read(stored, kBlock, 4).empty());
  EXPECT_TRUE(stored.has_changed());
  EXPECT_TRUE(Read(stored, kBlock - 2, 4).empty());
  EXPECT_EQ(Read(stored, 2 * kBlock, 4), Slice(2 * kBlock, 4));

  base::File(path, base::File::Mode::kUpdate).Resize(kBefore + kBlock);
  EXPECT_EQ(Read(stored, 0, 4), Slice(0, 4));
  EXPECT_TRUE(Read(stored, 2 * kBlock + 1, 4).empty());
  EXPECT_THROW(Stored().ReadAll(), base::Error);
}

// Each VM loads the default font from the same bundle: a second load of the same data takes the
// block checksums of the first, and still refuses the blocks that changed.
TEST_F(StoredDataTest, TakesAnEarlierLoadsChecksumsAndStillRefusesWhatChanged) {
  Stored().Verify();
  test::OverwriteUnseen(path, kBefore + kBlock + 1, "x");
  StoredData again = Stored();
  again.Verify();
  EXPECT_EQ(Read(again, 0, 4), Slice(0, 4));
  EXPECT_TRUE(Read(again, kBlock, 4).empty());
  EXPECT_TRUE(again.has_changed());

  Overwrite(kBlock + 2, "y");  // A change that this process makes is always seen.
  EXPECT_THROW(Stored().Verify(), base::Error);
}

// A font engine goes back and forth between tables; each block is read and checked once while it
// stays among the few buffered, and what it hands out is what was checked.
TEST_F(StoredDataTest, KeepsTheBlocksThatItReadLately) {
  StoredData stored = Stored();
  stored.Verify();
  for (const std::size_t offset :
       {std::size_t{0}, 2 * kBlock, kBlock, std::size_t{0}, 2 * kBlock}) {
    EXPECT_EQ(Read(stored, offset + 3, 4), Slice(offset + 3, 4));
  }
  Overwrite(0, "xxxx");
  Overwrite(2 * kBlock, "xxxx");
  EXPECT_EQ(Read(stored, 0, 4), Slice(0, 4));
  EXPECT_EQ(Read(stored, 2 * kBlock, 4), Slice(2 * kBlock, 4));
  EXPECT_FALSE(stored.has_changed());
}

}  // namespace
}  // namespace OrvanEngine
