#include "platform/engine/render/backend/gl_program_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/error.h"
#include "base/file.h"
#include "base/immortal.h"
#include "base/log.h"
#include "platform/engine/scene/application.h"

namespace OrvanEngine::gl {
namespace {

constexpr char kFolder[] = "/programs/";
constexpr std::string_view kMagic = "skirmish program 1\n";

/// The driver that made a binary, which is all that the binary can be loaded by.
std::string DriverOf() {
  const auto text = [](GLenum name) {
    const auto* const value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "");
  };
  return fmt::format("{}\n{}\n{}\n", text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION));
}

/// What the binary of a program depends on: the driver, and the texts of its stages.
std::string KeyOf(const std::string& vertex, const std::string& fragment) {
  return fmt::format("{}{}\n{}\n{}\n{}", DriverOf(), vertex.size(), vertex, fragment.size(),
                     fragment);
}

/// FNV-1a: the same on every run, which names a file; the file itself holds the whole key.
std::uint64_t HashOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

/// Empty without a data folder.
std::string PathOf(const std::string& key) {
  const std::string folder = Application::get_persistentDataPath();
  if (folder.empty()) return {};
  return fmt::format("{}{}{:016x}", folder, kFolder, HashOf(key));
}

bool CanKeep() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

/// A file: the magic, the key's size and the key, the binary's format, and the binary.
struct Kept {
  std::string_view key;
  GLenum format = 0;
  std::string_view binary;
};

/// A program made of a kept binary ahead of its first draw, and the key that its file holds.
struct Prepared {
  std::string key;
  GLuint program = 0;
};

/// The files of this run's programs, loaded, kept or prepared, and those that are left to offer.
struct Files {
  std::set<std::string> used;
  std::string listed;                        // The folder that `unused` lists, at its first offer.
  std::vector<std::string> unused;           // Oldest last.
  std::map<std::string, Prepared> prepared;  // By path.
};

Files& TheFiles() { return base::Immortal<Files>(); }

/// The folder's files, oldest last. None when there is no such folder.
std::vector<std::string> ListOldestLast(const std::string& folder) {
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::file_time_type written = entry.last_write_time(error);
    if (!error && entry.is_regular_file(error)) files.emplace_back(written, entry.path().string());
  }
  std::ranges::sort(files, std::greater());
  std::vector<std::string> paths;
  for (auto& [written, path] : files) paths.push_back(std::move(path));
  return paths;
}

template <class Number>
std::optional<Number> TakeNumber(std::string_view& bytes) {
  Number number;
  if (bytes.size() < sizeof number) return std::nullopt;
  std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(sizeof number);
  return number;
}

std::optional<Kept> Parse(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  const std::optional<std::uint64_t> key_size = TakeNumber<std::uint64_t>(bytes);
  if (!key_size || *key_size > bytes.size()) return std::nullopt;
  const std::string_view key = bytes.substr(0, *key_size);
  bytes.remove_prefix(key.size());
  const std::optional<std::uint32_t> format = TakeNumber<std::uint32_t>(bytes);
  if (!format || bytes.empty()) return std::nullopt;
  return Kept{key, *format, bytes};
}

bool LoadBinary(GLuint program, const Kept& kept) {
  glProgramBinary(program, kept.format, kept.binary.data(),
                  static_cast<GLsizei>(kept.binary.size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

template <class Number>
void PutNumber(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

bool ProgramStore::Load(GLuint program, const std::string& vertex, const std::string& fragment) {
  const std::string key = KeyOf(vertex, fragment);
  const std::string path = PathOf(key);
  if (path.empty()) return false;
  TheFiles().used.insert(path);
  const std::optional<base::Bytes> file = base::ReadFile(path);
  if (!file) return false;
  const std::optional<Kept> kept = Parse(base::AsText(*file));
  return kept && kept->key == key && LoadBinary(program, *kept);
}

void ProgramStore::Prepare(GLuint program) {
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramStore::Keep(GLuint program, const std::string& vertex, const std::string& fragment) {
  const std::string key = KeyOf(vertex, fragment);
  const std::string path = PathOf(key);
  if (path.empty() || !CanKeep()) return;
  TheFiles().used.insert(path);
  GLint size = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
  if (size <= 0) return;

  std::string binary(static_cast<std::size_t>(size), '\0');
  GLenum format = 0;
  glGetProgramBinary(program, size, &size, &format, binary.data());
  if (size <= 0) return;
  binary.resize(static_cast<std::size_t>(size));

  std::string bytes(kMagic);
  PutNumber<std::uint64_t>(bytes, key.size());
  bytes += key;
  PutNumber<std::uint32_t>(bytes, format);
  bytes += binary;
  try {
    base::MakeParentFolders(path);
    base::WriteFileAtomically(path, bytes);
  } catch (const base::Error& error) {
    base::LogWarning("Cannot keep a linked program: {}", error.what());
  }
}

GLuint ProgramStore::PrepareNextUnused() {
  const std::string folder = Application::get_persistentDataPath();
  if (folder.empty()) return 0;
  Files& files = TheFiles();
  if (files.listed != folder) {
    files.listed = folder;
    files.unused = ListOldestLast(folder + kFolder);
  }
  const std::string driver = DriverOf();
  while (!files.unused.empty()) {
    const std::string path = std::move(files.unused.back());
    files.unused.pop_back();
    if (files.used.contains(path)) continue;
    const std::optional<base::Bytes> file = base::ReadFile(path);
    const std::optional<Kept> kept = file ? Parse(base::AsText(*file)) : std::nullopt;
    if (!kept || !kept->key.starts_with(driver)) continue;
    const GLuint program = glCreateProgram();
    if (!LoadBinary(program, *kept)) {
      glDeleteProgram(program);
      continue;
    }
    files.used.insert(path);
    files.prepared[path] = {std::string(kept->key), program};
    return program;
  }
  return 0;
}

GLuint ProgramStore::TakePrepared(const std::string& vertex, const std::string& fragment) {
  Files& files = TheFiles();
  if (files.prepared.empty()) return 0;
  const std::string key = KeyOf(vertex, fragment);
  const auto found = files.prepared.find(PathOf(key));
  if (found == files.prepared.end() || found->second.key != key) return 0;
  const GLuint program = found->second.program;
  files.prepared.erase(found);
  return program;
}

void ProgramStore::ForgetPrepared() {
  Files& files = TheFiles();
  for (const auto& [path, prepared] : files.prepared) glDeleteProgram(prepared.program);
  files.prepared.clear();
}

}  // namespace OrvanEngine::gl
