#include "pack/gltf/gltf_file.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "base/http/url.h"
#include "base/log.h"
#include "base/number.h"
#include "base/text.h"

namespace pack::gltf {
namespace {

/// Extensions that need nothing of us: all number formats are read, and all materials are unlit.
constexpr std::string_view kKnownExtensions[] = {"KHR_mesh_quantization", "KHR_materials_unlit"};

/// An accessor need have no data, so the file's size does not bound its own.
constexpr std::size_t kMaxElements = 1 << 24;

template <class T>
double ReadComponent(base::ByteReader& reader, bool normalized) {
  const double value = reader.Read<T>();
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double ReadComponent(base::ByteReader& reader, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadComponent<std::int8_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadComponent<std::uint8_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadComponent<std::int16_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadComponent<std::uint16_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadComponent<std::uint32_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadComponent<float>(reader, false);
    default:
      base::Fail("There is no component type {}", type);
  }
}

base::ByteReader ReaderAt(base::ByteView bytes, std::size_t offset) {
  base::ByteReader reader(bytes);
  reader.Take(offset);
  return reader;
}

/// Keeps the file of a picture that is written into the JSON. Nothing is decoded here, and a buffer
/// view is not touched, since the parser has not checked it.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

std::string Normalized(const std::filesystem::path& path) {
  return path.lexically_normal().relative_path().string();
}

/// Lets the parser see the source tree, with "/" for its top, and no other file.
tinygltf::FsCallbacks TreeAccess(const SourceTree& tree) {
  return {
      .FileExists =
          [](const std::string& path, void* files) {
            return path.starts_with('/') &&
                   static_cast<const SourceTree*>(files)->Contains(Normalized(path));
          },
      .ExpandFilePath = [](const std::string& path, void*) { return path; },
      .ReadWholeFile =
          [](base::Bytes* bytes, std::string*, const std::string& path, void* files) {
            *bytes = static_cast<const SourceTree*>(files)->Read(Normalized(path));
            return true;
          },
      .user_data = const_cast<SourceTree*>(&tree),
  };
}

std::filesystem::path FolderOf(const Import& import) {
  return ("/" / std::filesystem::path(import.path())).parent_path();
}

}  // namespace

File::File(const Import& import) : import_(import) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImageFile, nullptr);
  parser.SetFsCallbacks(TreeAccess(import.tree()));

  const base::Bytes bytes = import.Read();
  const std::string_view text = base::AsText(bytes);
  std::string error;
  std::string warning;  // Only of pictures that are missing, which matters if they are used.
  const bool parsed = text.starts_with("glTF")
                          ? parser.LoadBinaryFromMemory(&model_, &error, &warning, bytes.data(),
                                                        bytes.size(), FolderOf(import))
                          : parser.LoadASCIIFromString(&model_, &error, &warning, text.data(),
                                                       text.size(), FolderOf(import));
  if (!parsed) base::Fail("Not a valid glTF file: {}", base::Trim(error));
  CheckFeatures();
}

void File::CheckFeatures() {
  if (!model_.asset.version.starts_with("2.")) {
    base::Fail("glTF {} is not supported", model_.asset.version);
  }
  const auto is_known = [](const std::string& name) {
    return std::ranges::count(kKnownExtensions, name) > 0;
  };
  for (const std::string& name : model_.extensionsRequired) {
    if (!is_known(name)) base::Fail("It requires the extension {}, which is not supported", name);
  }
  for (const std::string& name : model_.extensionsUsed) {
    if (!is_known(name)) Unsupported("the extension " + name);
  }
  if (!model_.cameras.empty()) Unsupported("cameras");
  if (model_.scenes.size() > 1) Unsupported("further scenes");
}

void File::Unsupported(const std::string& what) {
  if (!reported_.insert(what).second) return;
  base::LogWarning("{}: not supported, and left out: {}", import_.path(), what);
}

std::string File::Resolve(const std::string& uri) const {
  return Normalized(FolderOf(import_) / base::UnescapeUrl(uri));
}

base::ByteView File::View(int buffer_view) const {
  const tinygltf::BufferView& view = base::At(model_.bufferViews, buffer_view);
  return ReaderAt(base::At(model_.buffers, view.buffer).data, view.byteOffset)
      .Take(view.byteLength);
}

int File::WidthOf(int accessor) const {
  return tinygltf::GetNumComponentsInType(base::At(model_.accessors, accessor).type);
}

std::vector<double> File::ReadNumbers(int index, int width) const {
  const tinygltf::Accessor& accessor = base::At(model_.accessors, index);
  if (WidthOf(index) != width)
    base::Fail("Accessor {} is not of the type that its use needs", index);
  if (accessor.count > kMaxElements) base::Fail("Accessor {} is too long", index);

  std::vector<double> numbers(accessor.count * width);
  const auto read_element = [&](base::ByteReader& reader, std::size_t element) {
    for (double& number : std::span(numbers).subspan(element * width, width)) {
      number = ReadComponent(reader, accessor.componentType, accessor.normalized);
      if (!std::isfinite(number)) base::Fail("Accessor {} has a number that is not finite", index);
    }
  };

  if (accessor.bufferView >= 0) {
    const base::ByteView view = View(accessor.bufferView);
    const int stride = accessor.ByteStride(model_.bufferViews[accessor.bufferView]);
    if (stride <= 0) base::Fail("Accessor {} has no valid stride", index);
    for (std::size_t element = 0; element < accessor.count; ++element) {
      base::ByteReader reader = ReaderAt(view, accessor.byteOffset + element * stride);
      read_element(reader, element);
    }
  }
  if (const auto& sparse = accessor.sparse; sparse.isSparse) {
    base::ByteReader places = ReaderAt(View(sparse.indices.bufferView), sparse.indices.byteOffset);
    base::ByteReader values = ReaderAt(View(sparse.values.bufferView), sparse.values.byteOffset);
    for (int i = 0; i < sparse.count; ++i) {
      const int place = base::Truncate(ReadComponent(places, sparse.indices.componentType, false));
      read_element(values, base::CheckIndex(place, accessor.count));
    }
  }
  return numbers;
}

std::vector<float> File::ReadFloats(int accessor, int width) const {
  const std::vector<double> numbers = ReadNumbers(accessor, width);
  return {numbers.begin(), numbers.end()};
}

std::vector<int> File::ReadIndexes(int accessor, int width) const {
  std::vector<int> indexes;
  for (const double number : ReadNumbers(accessor, width))
    indexes.push_back(base::Truncate(number));
  return indexes;
}

std::string UniqueNames::Take(std::string name, std::string_view fallback) {
  std::ranges::replace_if(
      name, [](char c) { return c == '/' || c == '#' || c == '|'; }, '_');
  if (name.find_first_not_of('.') == std::string::npos) name = fallback;
  std::string unique = name;
  for (int number = 2; !taken_.insert(base::ToLower(unique)).second; ++number) {
    unique = fmt::format("{} {}", name, number);
  }
  return unique;
}

}  // namespace pack::gltf
