/*
 * Turns a kept program into bytes and back, refusing bytes that do not hold together. Write and
 * Parse go through the same parts in the same order, so a change to one needs the same change in
 * the other. Parse cuts each part off the front of a view; the key and the binary it returns still
 * point into the caller's bytes, which must outlive them. The first draw is copied as raw memory,
 * so its values are checked before the file is accepted.
 */
#include "platform/engine/render/backend/gl_program_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "platform/engine/render/backend/gl_buffers.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/texture.h"

namespace OrvanEngine::gl {
namespace {

// Bytes that begin otherwise are refused. A change of layout, that of FirstDraw included, needs a
// different text here, or older files could be misread.
constexpr std::string_view kMagic = "skirmish program 2\n";

/// A value that is kept as it lies in memory.
template <class Plain>
std::optional<Plain> TakePlain(std::string_view& bytes) {
  Plain value;
  if (bytes.size() < sizeof value) return std::nullopt;
  // Copied rather than cast, because a part of odd length before it can leave the value unaligned.
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

template <class Plain>
void PutPlain(std::string& bytes, const Plain& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<std::string_view> TakeSized(std::string_view& bytes) {
  const std::optional<std::uint64_t> size = TakePlain<std::uint64_t>(bytes);
  // The size is compared with what is left after its own eight bytes. A size of 5 before 7 bytes
  // yields 5 and leaves 2; before 3 bytes it yields nothing.
  if (!size || *size > bytes.size()) return std::nullopt;
  const std::string_view part = bytes.substr(0, *size);
  bytes.remove_prefix(part.size());
  return part;
}

bool IsOneOf(GLenum value, std::initializer_list<GLenum> values) {
  return std::ranges::find(values, value) != values.end();
}

// Stricter than a test for nonzero: a 2 in the file is refused.
bool IsSwitch(GLenum value) { return value == GL_FALSE || value == GL_TRUE; }

bool IsComparison(GLenum value) {
  return IsOneOf(value, {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL,
                         GL_ALWAYS});
}

// Unlike the listed constants, the offsets may be any number but an infinity or NaN.
bool IsPossible(const PassState& pass) {
  const auto is_factor = [](GLenum factor) {
    return IsOneOf(factor, {GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                            GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                            GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA});
  };
  // The stencil's reference may be any number: the driver clamps it to the stencil's bits.
  return IsSwitch(pass.blend) && std::ranges::all_of(pass.blend_factors, is_factor) &&
         IsSwitch(pass.stencil) && IsComparison(pass.stencil_test) &&
         IsOneOf(pass.stencil_pass, {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT,
                                     GL_INCR_WRAP, GL_DECR_WRAP}) &&
         IsOneOf(pass.front_face, {GL_CW, GL_CCW}) && IsSwitch(pass.cull) &&
         IsOneOf(pass.cull_face, {GL_FRONT, GL_BACK}) && IsComparison(pass.depth_test) &&
         IsSwitch(pass.depth_write) && IsSwitch(pass.offset) && std::isfinite(pass.offset_factor) &&
         std::isfinite(pass.offset_units) && std::ranges::all_of(pass.color_mask, IsSwitch);
}

// Filter and wrap are tested as ranges, so a mode added past Trilinear or Mirror is refused until
// the bound moves.
bool IsPossible(const SampledTexture& texture) {
  const auto is_side = [](std::int32_t side) { return side >= 1 && side <= kMaxImageSide; };
  const auto is_flag = [](std::int32_t flag) { return flag == 0 || flag == 1; };
  return is_side(texture.width) && is_side(texture.height) && is_flag(texture.alpha_only) &&
         is_flag(texture.mipmaps) &&
         texture.filter >= static_cast<std::int32_t>(FilterMode::Point) &&
         texture.filter <= static_cast<std::int32_t>(FilterMode::Trilinear) &&
         texture.wrap >= static_cast<std::int32_t>(TextureWrapMode::Repeat) &&
         texture.wrap <= static_cast<std::int32_t>(TextureWrapMode::Mirror);
}

}  // namespace

bool IsPossible(const FirstDraw& draw) {
  const DrawSetting& setting = draw.setting;
  // Sets every bit up to that of kBoneWeights: were that 5, the mask would be 63, and an attribute
  // bit of 64 would be refused.
  constexpr std::uint32_t kAllAttributes = (1u << (kBoneWeights + 1)) - 1;
  // Covers the whole array, not just the first texture_count, so unused slots must hold possible
  // values too.
  const auto textures = std::span(setting.textures);
  return IsPossible(setting.pass) && (setting.attributes & ~kAllAttributes) == 0 &&
         IsSwitch(setting.skinned) && IsOneOf(setting.primitive, {GL_TRIANGLES, GL_LINES}) &&
         IsSwitch(setting.depth_buffer) && setting.texture_count <= DrawSetting::kMostTextures &&
         std::ranges::all_of(textures,
                             [](const SampledTexture& texture) { return IsPossible(texture); });
}

std::optional<ProgramFile> ProgramFile::Parse(std::string_view bytes) {
  if (bytes.size() > kMostBytes || !bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  ProgramFile file;
  // A failure here does not stop the takes that follow; the joint check below drops whatever they
  // return.
  const std::optional<std::string_view> key = TakeSized(bytes);
  const std::optional<std::uint32_t> format = TakePlain<std::uint32_t>(bytes);
  const std::optional<std::string_view> binary = format ? TakeSized(bytes) : std::nullopt;
  if (!key || !binary || binary->empty()) return std::nullopt;
  file.key = *key;
  file.format = *format;
  file.binary = *binary;
  // Ending here is valid: the program was kept before its first draw was known.
  if (bytes.empty()) return file;
  file.first_draw = TakePlain<FirstDraw>(bytes);
  // A partial, impossible or overlong first draw costs the whole file, the binary included.
  if (!file.first_draw || !bytes.empty() || !IsPossible(*file.first_draw)) return std::nullopt;
  return file;
}

// Copies the key and the binary, so the result no longer depends on the buffer they point into.
// With a key of 100 bytes, a binary of 9000 and no first draw, it comes to 19 + 8 + 100 + 4 + 8 +
// 9000 = 9139 bytes.
std::string ProgramFile::Write() const {
  std::string bytes(kMagic);
  // The type is named so that sizes take eight bytes, as TakeSized expects, even where size_t is
  // narrower.
  PutPlain<std::uint64_t>(bytes, key.size());
  bytes += key;
  PutPlain<std::uint32_t>(bytes, format);
  PutPlain<std::uint64_t>(bytes, binary.size());
  bytes += binary;
  // No flag marks its absence: Parse knows it by the bytes ending after the binary.
  if (first_draw) PutPlain(bytes, *first_draw);
  return bytes;
}

}  // namespace OrvanEngine::gl
