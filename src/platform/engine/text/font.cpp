/*
 * Draws glyphs on request into a texture atlas, and tells listeners when coordinates handed out
 * before no longer hold. Loading makes a new face and enters the font in a list of weak
 * references, which serves both to share equal files and to find a loaded font. A request draws
 * what the atlas lacks, then raises the event in rounds until the texture stays as it is.
 * GetCharacterInfo only looks up what such a request has stored, so the request must come first.
 */
#include "platform/engine/text/font.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/text/backend/font_face.h"
#include "platform/engine/text/glyph_atlas.h"
#include "platform/engine/text/missing_glyph.h"

namespace OrvanEngine {
namespace {

struct RebuiltEvent : Event<Ref<Font>> {};
struct LoadedFonts : std::vector<WeakRef<Font>> {};

// Gives 16 for 0 or -5, and 500 for 900. The key and the drawing both use the result, so sizes
// that draw alike share one glyph.
int EffectiveSize(int size) {
  return size > 0 ? std::min(size, Font::kMaxSize) : Font::kDefaultSize;
}
bool IsBold(FontStyle style) {
  return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) {
  return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

// The character takes the low 32 bits, the size and the two style bits those above. Bold at 16
// gives 16 * 4 + 2 = 66 for the upper half.
GlyphAtlas::Key KeyOf(char32_t character, int size, FontStyle style) {
  const int face = EffectiveSize(size) << 2 | IsBold(style) << 1 | IsItalic(style);
  return static_cast<GlyphAtlas::Key>(face) << 32 | character;
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;

void Font::Load(base::ByteView data) {
  std::shared_ptr<const base::Bytes> file = LoadedFile(data);
  Open(file ? std::move(file) : std::make_shared<const base::Bytes>(base::ToBytes(data)));
}

void Font::Adopt(base::Bytes data) {
  std::shared_ptr<const base::Bytes> file = LoadedFile(data);
  Open(file ? std::move(file) : std::make_shared<const base::Bytes>(std::move(data)));
}

void Font::AdoptStored(const StoredData& data) {
  auto stored = std::make_unique<StoredData>(data);
  // Must come before the face is made, since FontFace requires a verified file.
  stored->Verify();
  face_ = std::make_unique<FontFace>(*stored);  // Before the file that the old face reads goes.
  // Moving the pointer leaves the StoredData at its address, so the face's reference to it still
  // holds.
  stored_ = std::move(stored);
  file_.reset();
  base::Immortal<LoadedFonts>().emplace_back(this);
}

// Games give several fonts the same file (one for headings, one for the rest), which is megabytes
// of Chinese glyphs: those fonts keep one copy of it.
std::shared_ptr<const base::Bytes> Font::LoadedFile(base::ByteView data) {
  LoadedFonts& fonts = base::Immortal<LoadedFonts>();
  // With the dead references gone, each Lock below yields a font.
  std::erase_if(fonts, [](const WeakRef<Font>& font) { return !font; });
  for (const WeakRef<Font>& loaded : fonts) {
    const Ref<Font> font = loaded.Lock();
    // Fonts that read from a stored file, or were unloaded, have no file_ and are passed over.
    if (font->file_ && std::ranges::equal(*font->file_, data)) return font->file_;
  }
  return nullptr;
}

void Font::Open(std::shared_ptr<const base::Bytes> file) {
  // Where the data holds no scalable font this throws, and the old face and file stay as they
  // were.
  face_ = std::make_unique<FontFace>(*file);  // Before the bytes that the old face reads go.
  file_ = std::move(file);
  stored_.reset();
  base::Immortal<LoadedFonts>().emplace_back(this);
}

void Font::Unload() {
  face_.reset();  // Before the bytes that it reads.
  file_.reset();
  stored_.reset();
  atlas_.reset();
}

Ref<Font> Font::FromBytes(base::ByteView file) {
  const Ref<Font> font = MakeRef<Font>();
  font->Load(file);
  return font;
}

Ref<Font> Font::FindAny() {
  for (const WeakRef<Font>& font : base::Immortal<LoadedFonts>()) {
    if (font) return font.Lock();
  }
  return nullptr;
}

void Font::add_textureRebuilt(Delegate<void(Ref<Font>)> handler) {
  base::Immortal<RebuiltEvent>().Add(std::move(handler));
}

void Font::remove_textureRebuilt(Delegate<void(Ref<Font>)> handler) {
  base::Immortal<RebuiltEvent>().Remove(handler);
}

GlyphAtlas& Font::Atlas() {
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>();
  // Comes before the material is given the texture, since it may have to create a new one. The
  // same material is kept even when Unload has dropped the atlas and a later call makes another.
  atlas_->Repair();
  if (!material_) {
    material_ = MakeRef<Material>(Shader::Find(kTextShader));
    material_->set_name("Font Material");
  }
  material_->set_mainTexture(atlas_->texture());
  return *atlas_;
}

Ref<Material> Font::get_material() {
  Atlas();
  return material_;
}

bool Font::HasCharacter(char32_t character) const { return face_ && face_->Has(character); }

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
  RequestCharactersInTexture(base::ToUtf32(text), size, style);
}

// A handler's requests may rebuild the texture again. Those are announced here, in further rounds,
// which end because the texture only grows so far, and is emptied at most once.
void Font::RequestCharactersInTexture(std::u32string_view text, int size, FontStyle style) {
  if (!announcing_) may_empty_ = true;
  AddGlyphs(text, size, style);
  // A handler's request stops here and leaves the rebuilt mark set, so that the loop of the
  // outermost request finds it and tells the handlers again.
  if (announcing_ || !atlas_->TakeRebuilt()) return;

  // A handler may drop the last other reference to this font.
  const Ref<Font> alive = this;
  const std::u32string own_text(text);  // Handlers may change the caller's.
  announcing_ = true;
  const base::ScopeExit finish([&] { announcing_ = false; });
  do {
    base::Guarded(this, [&] { base::Immortal<RebuiltEvent>()(alive); });
    // The handlers' requests may have emptied the atlas, and this text's glyphs with it. They are
    // put back before the mark is looked at, so a rebuild that this causes is announced too.
    AddGlyphs(own_text, size, style);
  } while (atlas_->TakeRebuilt());
}

void Font::AddGlyphs(std::u32string_view text, int size, FontStyle style) {
  // Stands before the test for a face because the caller uses atlas_ right afterwards, even when
  // the font has been unloaded.
  GlyphAtlas& atlas = Atlas();
  if (!face_) return;
  const int frame = Time::get_frameCount();
  for (const char32_t character : text) {
    const GlyphAtlas::Key key = KeyOf(character, size, style);
    // A refused glyph is not drawn again until the atlas is emptied; otherwise each request would
    // draw it just to find no room.
    if (atlas.Use(key, frame) || atlas.WasRefused(key)) continue;
    auto bitmap = face_->Draw(character, EffectiveSize(size), IsBold(style), IsItalic(style));
    // Declared out here because the bitmap points into the box's pixels until Add has copied them.
    std::optional<MissingGlyph> box;
    // A glyph that the typeface has but that fails to draw gets no box.
    if (!bitmap && !face_->Has(character) && MissingGlyph::IsShown(character)) {
      bitmap = box.emplace(EffectiveSize(size)).bitmap();
    }
    if (!bitmap) {
      WarnIfFileChanged();
      continue;
    }
    if (atlas.Add(key, *bitmap, frame)) continue;

    // Emptying helps only where glyphs that nothing asked for in this frame take room; whoever
    // still shows those asks for them again.
    if (std::exchange(may_empty_, false) && atlas.HoldsGlyphsUnusedIn(frame)) {
      atlas.Clear();
      // Starts the text over, as the glyphs already added from it are gone too. may_empty_ is
      // false by now, so this happens once at most.
      return AddGlyphs(text, size, style);
    }
    if (!std::exchange(warned_of_room_, true)) {
      base::LogWarning(
          "The font \"{}\" has no room for all the glyphs in use; those beyond show "
          "as missing",
          get_name());
    }
  }
}

void Font::WarnIfFileChanged() {
  // The exchange stands last, so that a glyph missing for another reason does not use up the
  // warning.
  if (!stored_ || !stored_->has_changed() || std::exchange(warned_of_change_, true)) return;
  base::LogWarning(
      "The file of the font \"{}\" has changed since it was loaded; the glyphs that it had not "
      "drawn by then show as missing",
      get_name());
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size,
                            FontStyle style) const {
  info = {};
  const GlyphAtlas::Glyph* const glyph =
      atlas_ ? atlas_->Find(KeyOf(character, size, style)) : nullptr;
  // A space is found like other glyphs once requested: its box is empty and its advance counts.
  if (!glyph) return false;

  const auto [x, y, width, height] = glyph->place;
  // Divides by the present size, which is why growth makes old results stale: x = 64 is 0.25 of a
  // width of 256, but 0.125 of 512.
  const auto uv = [&](int u, int v) {
    return Vector2(static_cast<float>(u) / atlas_->width(),
                   static_cast<float>(v) / atlas_->height());
  };
  info = {.advance = glyph->advance,
          .minX = glyph->left,
          .maxX = glyph->left + width,
          .minY = glyph->bottom,
          .maxY = glyph->bottom + height,
          .uvBottomLeft = uv(x, y),
          .uvBottomRight = uv(x + width, y),
          .uvTopLeft = uv(x, y + height),
          .uvTopRight = uv(x + width, y + height)};
  return true;
}

}  // namespace OrvanEngine
