#include "platform/engine/render/backend/gl_program_store.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "platform/engine/scene/application.h"

namespace OrvanEngine::gl {
namespace {

constexpr char kFolder[] = "/programs/";
constexpr std::string_view kMagic = "skirmish program 1\n";

/// What the binary of a program depends on: the driver, and the texts of its stages.
std::string KeyOf(const std::string& vertex, const std::string& fragment) {
  const auto text = [](GLenum name) {
    const auto* const value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "");
  };
  return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}", text(GL_VENDOR), text(GL_RENDERER),
                     text(GL_VERSION), vertex.size(), vertex, fragment.size(), fragment);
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
  GLenum format = 0;
  std::string_view binary;
};

template <class Number>
std::optional<Number> TakeNumber(std::string_view& bytes) {
  Number number;
  if (bytes.size() < sizeof number) return std::nullopt;
  std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(sizeof number);
  return number;
}

std::optional<Kept> Parse(std::string_view bytes, std::string_view key) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  const std::optional<std::uint64_t> key_size = TakeNumber<std::uint64_t>(bytes);
  if (!key_size || *key_size != key.size() || bytes.substr(0, key.size()) != key) {
    return std::nullopt;
  }
  bytes.remove_prefix(key.size());
  const std::optional<std::uint32_t> format = TakeNumber<std::uint32_t>(bytes);
  if (!format || bytes.empty()) return std::nullopt;
  return Kept{*format, bytes};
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
  const std::optional<base::Bytes> file = base::ReadFile(path);
  if (!file) return false;
  const std::optional<Kept> kept = Parse(base::AsText(*file), key);
  if (!kept) return false;

  glProgramBinary(program, kept->format, kept->binary.data(),
                  static_cast<GLsizei>(kept->binary.size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

void ProgramStore::Prepare(GLuint program) {
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramStore::Keep(GLuint program, const std::string& vertex, const std::string& fragment) {
  const std::string key = KeyOf(vertex, fragment);
  const std::string path = PathOf(key);
  if (path.empty() || !CanKeep()) return;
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

}  // namespace OrvanEngine::gl
