#include "platform/engine/render/backend/gl_program_store.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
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
#include "platform/engine/render/backend/gl_program_file.h"
#include "platform/engine/scene/application.h"

namespace OrvanEngine::gl {
namespace {

constexpr char kFolder[] = "/programs/";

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

using Kept = ProgramFile;

/// A program made of a kept binary ahead of its first draw, and the key that its file holds.
struct Prepared {
  std::string key;
  GLuint program = 0;
  std::optional<FirstDraw> first_draw;
};

/// A file that may be offered, and the time of its program's first draw once it has been read.
struct Candidate {
  std::string path;
  std::optional<std::chrono::microseconds> first_draw;
};

/// The files of this run's programs, loaded, kept or prepared, and those that are left to offer.
struct Files {
  std::set<std::string> used;
  std::string listed;                        // The folder that `unused` lists, at its first offer.
  std::vector<Candidate> unused;             // Oldest first.
  std::map<std::string, Prepared> prepared;  // By path.
};

Files& TheFiles() { return base::Immortal<Files>(); }

/// The folder's entries but folders, oldest first: what is no regular file goes as it is met. None
/// when there is no such folder.
std::vector<Candidate> ListOldestFirst(const std::string& folder) {
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::file_time_type written = entry.last_write_time(error);
    if (!error && !entry.is_directory(error)) files.emplace_back(written, entry.path().string());
  }
  std::ranges::sort(files);
  std::vector<Candidate> candidates;
  for (auto& [written, path] : files) candidates.push_back({std::move(path)});
  return candidates;
}

/// The file's bytes are kept in `file`, which what is returned refers to. Something at the path
/// that cannot be a kept program's file, by its size or its kind, is never read, and goes.
std::optional<Kept> Read(const std::string& path, std::optional<base::Bytes>& file) {
  base::BoundedFile found = base::ReadFileWithin(path, ProgramFile::kMostBytes);
  if (found.refused) {
    std::error_code error;
    if (std::filesystem::remove(path, error)) {
      base::LogWarning("Removed {}: it is too large or no file to be a kept program", path);
    }
  }
  file = std::move(found.bytes);
  return file ? ProgramFile::Parse(base::AsText(*file)) : std::nullopt;
}

bool LoadBinary(GLuint program, const Kept& kept) {
  glProgramBinary(program, kept.format, kept.binary.data(),
                  static_cast<GLsizei>(kept.binary.size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

void Write(const std::string& path, const Kept& kept) {
  const std::string bytes = kept.Write();
  if (bytes.size() > ProgramFile::kMostBytes) return;  // It would never be read.
  try {
    base::MakeParentFolders(path);
    base::WriteFileAtomically(path, bytes);
  } catch (const base::Error& error) {
    base::LogWarning("Cannot keep a linked program: {}", error.what());
  }
}

}  // namespace

bool ProgramStore::Load(GLuint program, const std::string& vertex, const std::string& fragment,
                        ProgramRecord& record) {
  const std::string key = KeyOf(vertex, fragment);
  const std::string path = PathOf(key);
  if (path.empty()) return false;
  TheFiles().used.insert(path);
  std::optional<base::Bytes> file;
  const std::optional<Kept> kept = Read(path, file);
  if (!kept || kept->key != key || !LoadBinary(program, *kept)) return false;
  record = {path, kept->first_draw};
  return true;
}

void ProgramStore::Prepare(GLuint program) {
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramStore::Keep(GLuint program, const std::string& vertex, const std::string& fragment,
                        ProgramRecord& record) {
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
  Write(path, {key, format, binary});
  record = {path, std::nullopt};
}

void ProgramStore::KeepFirstDraw(ProgramRecord& record, const FirstDraw& draw) {
  if (record.path.empty() || (record.first_draw && record.first_draw->setting == draw.setting)) {
    return;
  }
  record.first_draw = draw;
  std::optional<base::Bytes> file;
  std::optional<Kept> kept = Read(record.path, file);
  if (!kept) return;
  kept->first_draw = draw;
  Write(record.path, *kept);
}

ProgramStore::Unused ProgramStore::PrepareNextUnused(
    base::FunctionRef<bool(std::chrono::microseconds)> fits) {
  const std::string folder = Application::get_persistentDataPath();
  if (folder.empty()) return {};
  Files& files = TheFiles();
  if (files.listed != folder) {
    files.listed = folder;
    files.unused = ListOldestFirst(folder + kFolder);
  }
  std::optional<std::string> driver;  // Asked for only when a file is read.
  const auto usable = [&](const std::optional<Kept>& kept) {
    if (!kept || !kept->first_draw) return false;
    if (!driver) driver = DriverOf();
    return kept->key.starts_with(*driver);
  };
  for (auto candidate = files.unused.begin(); candidate != files.unused.end();) {
    std::optional<base::Bytes> file;
    std::optional<Kept> kept;
    if (!candidate->first_draw && !files.used.contains(candidate->path)) {
      kept = Read(candidate->path, file);
      if (usable(kept)) {
        candidate->first_draw = std::chrono::microseconds(kept->first_draw->microseconds);
      }
    }
    // One that this run has used, or that cannot be prepared, is offered no more.
    if (!candidate->first_draw || files.used.contains(candidate->path)) {
      candidate = files.unused.erase(candidate);
      continue;
    }
    if (!fits(*candidate->first_draw)) {
      ++candidate;
      continue;
    }
    const std::string path = std::move(candidate->path);
    candidate = files.unused.erase(candidate);
    if (!kept) kept = Read(path, file);
    if (!usable(kept)) continue;
    const GLuint program = glCreateProgram();
    if (!LoadBinary(program, *kept)) {
      glDeleteProgram(program);
      continue;
    }
    files.used.insert(path);
    files.prepared[path] = {std::string(kept->key), program, kept->first_draw};
    return {program, kept->first_draw->setting};
  }
  return {.any_left = !files.unused.empty()};
}

GLuint ProgramStore::TakePrepared(const std::string& vertex, const std::string& fragment,
                                  ProgramRecord& record) {
  Files& files = TheFiles();
  if (files.prepared.empty()) return 0;
  const std::string key = KeyOf(vertex, fragment);
  const std::string path = PathOf(key);
  const auto found = files.prepared.find(path);
  if (found == files.prepared.end() || found->second.key != key) return 0;
  const GLuint program = found->second.program;
  record = {path, found->second.first_draw};
  files.prepared.erase(found);
  return program;
}

void ProgramStore::ForgetPrepared() {
  Files& files = TheFiles();
  for (const auto& [path, prepared] : files.prepared) glDeleteProgram(prepared.program);
  files.prepared.clear();
}

}  // namespace OrvanEngine::gl
