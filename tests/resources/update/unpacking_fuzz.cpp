// Each input is installed as an update archive, signed by the maker when it can be signed as it
// stands, so that what it holds reaches the pack and the data folder. The data folder lies deep in
// a folder of the fuzzer's own, and nothing but the data folder may change there; it is made anew
// for each input.
//
// Installing saves the pack and each movie to the disk (fdatasync), which costs most of the time
// that an input takes.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include "base/error.h"
#include "base/file.h"
#include "base/worker.h"
#include "platform/android/desktop/desktop_activity.h"
#include "platform/core/pack/auther_file.h"
#include "platform/engine/scene/application.h"
#include "resources/device/plugin_tool.h"
#include "resources/update/qv_un_zip.h"
#include "resources/update/update_signature.h"
#include "resources/update/zip_reader.h"
#include "support/fuzz/fuzz.h"
#include "support/resources/test_pack.h"
#include "support/resources/update_signer.h"
#include "support/resources/zip_file.h"
#include "support/scoped_settings.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using core::AutherFile;
using test::UpdateSigner;

constexpr std::string_view kVersion = "1.3.1";

[[noreturn]] void Fault(const std::string& what) { throw std::logic_error(what); }

/// Everything below the root but the data folder, with the sizes of the files.
std::set<std::string> Outside(const std::string& root, const std::string& data) {
  std::set<std::string> found;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::end(entry); ++entry) {
    const std::string path = entry->path().string();
    if (path + '/' == data) {
      entry.disable_recursion_pending();
      continue;
    }
    const bool is_file = entry->is_regular_file() && !entry->is_symlink();
    found.insert(path + (is_file ? " " + std::to_string(entry->file_size()) : "/"));
  }
  return found;
}

/// A device whose data folder is three folders down a new one, beside a sound copy of it.
class Device {
 public:
  Device() {
    fs::create_directories(data_);
    test::WritePack(pristine_, {{"old.raw", "old"}});
    fs::create_directories(pristine_ + "Movie");
    OrvanEngine::Application::SetFolders(root_ / "package/", data_);
    fs::create_directories(root_ / "package");
    client::PluginTool::SharedInstance()->Init();
    if (client::PluginTool::SharedInstance()->get_PersisitentDataPath() != data_) {
      Fault("The data folder is not the fuzzer's");
    }
    Renew();
    outside_ = Outside(root_.path(), data_);
  }

  /// A data folder as the last update left none of it, with the pack open.
  void Renew() {
    AutherFile::QVFile_UnInit();
    fs::remove_all(data_);
    fs::copy(pristine_, data_, fs::copy_options::recursive);
    if (!AutherFile::QVFile_Init(data_)) Fault("Cannot open the pack");
  }

  void CheckOutside() const {
    if (Outside(root_.path(), data_) != outside_) Fault("The update wrote outside its data folder");
  }

  const std::string& data() const { return data_; }

 private:
  const test::ScopedSettings trust_{UpdateSigner::Trusting()};
  OrvanEngine::DesktopActivity activity_;
  const test::TempFolder root_;
  const std::string data_ = root_ / "outer/inner/data/";
  const std::string pristine_ = root_ / "pristine/";
  std::set<std::string> outside_;
};

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t Little(std::string_view zip, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(zip[at + i]);
  return value;
}

void PutLittle32(std::string& zip, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>(value >> 8 * i);
}

/// Gives each entry that is stored as it is the CRC and the size of the bytes that it now holds,
/// in both of its headers, so that a change to those bytes reaches the install, and not only the
/// check of the CRC.
void MatchStoredEntries(std::string& zip) {
  constexpr std::string_view kCentral("PK\1\2", 4);
  constexpr std::string_view kLocal("PK\3\4", 4);
  for (std::size_t central = zip.find(kCentral);
       central != std::string::npos && central + 46 <= zip.size();
       central = zip.find(kCentral, central + 4)) {
    if (Little(zip, central + 10, 2) != 0) continue;
    const std::size_t local = Little(zip, central + 42, 4);
    if (local + 30 > zip.size() || zip.compare(local, 4, kLocal) != 0) continue;
    const std::size_t data = local + 30 + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
    const std::size_t size = Little(zip, central + 20, 4);
    if (data > zip.size() || size > zip.size() - data) continue;
    const std::uint32_t crc = Crc32(std::string_view(zip).substr(data, size));
    for (const std::size_t at : {central + 16, local + 14}) {
      PutLittle32(zip, at, crc);
      PutLittle32(zip, at + 8, static_cast<std::uint32_t>(size));
    }
  }
}

/// The input signed as it stands, when it is a zip archive without a comment; or else as it is,
/// which is refused.
std::string Archive(std::string_view input) {
  std::string zip(input);
  MatchStoredEntries(zip);
  try {
    return UpdateSigner::Sign(zip, kVersion);
  } catch (const base::Error&) {
    return zip;
  }
}

/// What an installed archive should have left: each movie in the data folder, as the last entry of
/// its name holds it, and its progress at the end.
void CheckInstalled(const std::string& path, const std::string& data, float progress) {
  client::ZipReader archive(path);
  std::map<std::string, base::Bytes> movies;
  for (std::size_t entry = 0; entry < archive.entry_count(); ++entry) {
    const std::string name = archive.Name(entry);
    if (name.ends_with(".mp4")) movies[name] = base::ToBytes(archive.Read(entry));
  }
  for (const auto& [name, content] : movies) {
    if (base::ReadFile(data + name) != content) Fault("A movie is not as the archive holds it");
  }
  if (progress != (archive.entry_count() == 0 ? 0 : 1)) Fault("The progress ended short of 1");
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  const test::ZipEntries entries{{test::UpdateEntryName("old"), std::string(300, 'x')},
                                 {"Movie/", ""},
                                 {"Movie/a.mp4", "film"},
                                 {"-45", "?"},
                                 {"begin.mp4", ""}};
  const test::ZipEntries wicked{{test::UpdateEntryName("UI/Update/UpdateController.txt"), "x"},
                                {"Movie/../../a.mp4", "x"},
                                {"Movie\\..\\b.mp4", "x"},
                                {"/c.mp4", "x"},
                                {"Absent/d.mp4", "x"}};
  return {base::ToBytes(test::ZipOf(entries)), base::ToBytes(test::ZipOf(entries, false)),
          base::ToBytes(test::ZipOf(wicked)),
          base::ToBytes(UpdateSigner::Sign(test::ZipOf({{"1", "signed"}}), kVersion))};
}

void fuzz::Run(base::ByteView input) {
  static Device device;
  device.Renew();
  const std::string path = device.data() + "update.zip";
  const std::string archive = Archive(base::AsText(input));
  std::ofstream(path, std::ios::binary) << archive;

  client::QVUnZip work;
  work.ExcuteUnzip(path, {std::string(kVersion), ""});
  while (!work.get_IsError() && !work.get_UnZipSuccess()) std::this_thread::yield();
  base::StopWorkers();

  device.CheckOutside();
  if (work.get_UnZipSuccess()) CheckInstalled(path, device.data(), work.get_Progress());
}
