#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/types/annotations.h"

namespace core {

/// The process's one open pack (see PackStore). Any thread may call any member. Nothing throws: a
/// write that fails logs why, and while no pack is open every entry is absent.
class SK_STATIC AutherFile {
 public:
  /// Opens the pack in a folder for reading and writing, after closing any that is open. False when
  /// it is missing or damaged.
  static bool QVFile_Init(const std::string& path);

  /// The same for reading only. Returns 1 when it opened, else 0.
  static int QVFile_InitOnlyRead(const std::string& name);

  /// Makes pending writes durable and closes the pack. False when none was open, or that failed.
  static bool QVFile_UnInit();

  /// Where the entry's bytes start in the file `data`; -1 when it is absent or corrupt.
  static int QVFile_GetDataOffset(std::string_view name);

  static void QVFile_DeleteFile(std::string_view path);
  static int GetStringHash(std::string_view key);

  /// Nothing when the entry is absent or corrupt.
  static std::optional<base::Bytes> GetData(std::string_view name);

  /// Stores an entry under the hash of its name, durably.
  static bool PutData(int name, base::ByteView data);

  /// An entry that only ever came under its hash is listed as that hash in decimal.
  static std::vector<std::string> GetFileList();

  SK_HOST_SECTION;

  /// QVFile_Init for a caller that reports the failure itself: why the pack did not open, naming
  /// the file that is missing or damaged, or nothing when it opened. Logs nothing.
  static std::optional<std::string> OpenForUpdate(const std::string& path);

  /// For many entries in a row: StageData is PutData without the wait for the disk. What is staged
  /// can be read at once, and becomes durable all together at CommitData or when the pack closes.
  static bool StageData(int name, base::ByteView data);
  static bool CommitData();

  /// The entry that names the source file of each other entry, one "entry TAB source" to a line,
  /// for messages. A pack may lack it.
  static constexpr std::string_view kSourcesEntry = "source_files";

  /// The file that an entry was made from, as the pack tool was given it ("content/UI/Login.lua"),
  /// or the entry's own name when the pack does not say.
  static std::string SourceOf(std::string_view name);
};

}  // namespace core
