/*
 * Draws meshes into render textures through OpenGL and refreshes the GL copies of assets as they
 * are used. SetView fixes the target first; Draw then binds the mesh and bones, loads the draw's
 * values, and for each pass UsePass picks a program, fills its uniforms and applies its state. A
 * program's first draw is timed and described for the store, and PrepareNext replays such
 * descriptions ahead of need. The methods work on the context's current bindings, so the order of
 * calls matters.
 */
#include "platform/engine/render/backend/gl_device.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/render/backend/gl_buffers.h"
#include "platform/engine/render/backend/gl_name.h"
#include "platform/engine/render/backend/gl_program.h"
#include "platform/engine/render/backend/gl_program_store.h"
#include "platform/engine/render/backend/gl_stand_ins.h"
#include "platform/engine/render/backend/gl_state.h"
#include "platform/engine/render/backend/gl_textures.h"
#include "platform/engine/render/draw_values.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"

namespace OrvanEngine::gl {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::microseconds MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

GLuint FramebufferOf(const RenderTexture& texture) {
  return texture.device_slot().Get<TargetCopy>().Framebuffer(texture);
}

Program* FindProgram(const Shader& shader, Variant variant) {
  return shader.device_slot().Get<ShaderCopy>().Find(shader.source(), variant);
}

// Bit i follows the keyword's place in the source: with the second and third of three enabled the
// result is 6. A keyword counts when either the material or the global set has it.
std::uint32_t EnabledKeywords(const ShaderSource& source, const Material& material) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < source.keywords.size(); ++i) {
    const std::string& keyword = source.keywords[i];
    if (material.IsKeywordEnabled(keyword) || Shader::globals().HasKeyword(keyword))
      bits |= 1u << i;
  }
  return bits;
}

Ref<Texture2D> MakeBlank(Color color) {
  Ref<Texture2D> blank = MakeRef<Texture2D>();
  blank->SetPixel(0, 0, color);
  return blank;
}

void Blit(GLuint from, PixelRect source, GLuint to, PixelRect destination) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Blits obey the scissor box, and the test is on, so the box must cover the destination. Box and
  // framebuffers stay changed, so drawing needs a new SetView.
  glScissor(destination.x, destination.y, destination.width, destination.height);
  glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height,
                    destination.x, destination.y, destination.x + destination.width,
                    destination.y + destination.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

class Device final : public GraphicsDevice {
 public:
  Device() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A mesh without colours or normals has those arrays disabled, and the shader then reads these
    // constants: white, and a normal along -z.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib3f(kNormal, 0, 0, -1);
  }

  ~Device() override {
    DeviceSlot::ReleaseAll();
    ProgramStore::ForgetPrepared();
  }

  const Counters& counters() const override { return counters_; }

  bool Supports(const Shader& shader) override {
    for (int pass = 0; pass < std::ssize(shader.source().passes); ++pass) {
      if (!FindProgram(shader, {.pass = pass})) return false;
    }
    return true;
  }

  void SetView(const View& view) override {
    // Kept as a bare pointer: DescribeDraw reads its depth and TextureFor compares with it, so the
    // target must outlive the drawing.
    target_ = view.target;
    values_.SetView(view);
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(*view.target));
    const auto [x, y, width, height] = view.viewport;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
  }

  void Clear(std::optional<Color> color) override { ClearTarget(color); }

  void Draw(const Geometry& geometry, int submesh, const Material& material, int pass) override {
    const Mesh& mesh = *geometry.mesh;
    if (!mesh.IsDrawable()) return;
    const std::span<const int> indexes = mesh.SubMesh(submesh);
    // Lines are drawn straight from the vertices, so only triangles need indexes.
    if (indexes.empty() && !geometry.as_lines) return;

    BindFresh<MeshCopy>(mesh.device_slot(), mesh);
    if (geometry.bones) BindFresh<PaletteCopy>(geometry.bones->slot, *geometry.bones);
    // Must precede UsePass, whose Fill reads these values.
    values_.SetDraw(geometry, material);

    const Shader* const shader = material.get_shader().get();
    // The byte offset of the submesh in the shared index buffer: one that starts at index 6 begins
    // at byte 24.
    const std::size_t first = (indexes.data() - mesh.get_triangles().data()) * sizeof(int);
    // A single pass 2 gives the range from 2 up to 3, exclusive; kAllPasses runs to the material's
    // count.
    const int end = pass == kAllPasses ? material.get_passCount() : pass + 1;
    for (int index = std::max(pass, 0); index < end; ++index) {
      if (pass == kAllPasses && shader && !material.IsPassEnabled(shader->source().passes[index])) {
        continue;
      }
      Program* program = shader ? UsePass(*shader, index, geometry, material) : nullptr;
      // Reached with no shader as well as with a pass that does not compile, so the object shows
      // in the error shader instead of vanishing. If that fails too, the rest of the draw is given
      // up.
      if (!program) program = UsePass(Shader::Error(), 0, geometry, material);
      if (!program) return;
      const bool first_draw = !program->has_drawn();
      const Clock::time_point start = first_draw ? Clock::now() : Clock::time_point();
      if (geometry.as_lines) {
        glDrawArrays(GL_LINES, 0, mesh.get_vertexCount());
      } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexes.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first));
      }
      if (first_draw) {
        // Taken before DescribeDraw, so that its work does not count. The description needs
        // pass_state_ as UsePass has just left it.
        const auto took = static_cast<std::uint32_t>(MicrosecondsSince(start).count());
        program->KeepFirstDraw({DescribeDraw(*program, geometry), took});
      }
      ++counters_.draws;
    }
  }

  void Copy(const RenderTexture& from, PixelRect source, const RenderTexture& to,
            PixelRect destination) override {
    Blit(FramebufferOf(from), source, FramebufferOf(to), destination);
  }

  void Read(const RenderTexture& from, PixelRect source, std::span<std::uint8_t> rgba) override {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(from));
    glReadPixels(source.x, source.y, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
  }

  void Show(const RenderTexture& picture, int width, int height) override {
    Blit(FramebufferOf(picture), picture.whole(), 0, {0, 0, width, height});
  }

  void Flush() override { glFlush(); }

  // The driver makes code for a program at its first draw in a new setting: its render state, the
  // formats of its target and textures, its vertices' layout. Even where most of that code comes
  // from the driver's disk cache, it takes milliseconds. A program, loaded ahead, draws a triangle
  // of no area in the setting of its first draw in an earlier run, with stand-ins of a few pixels,
  // and waits in the store for the shader that asks for it. What that takes is expected to be what
  // the first draw took, or at most the longest preparation so far.
  Preparation PrepareNext(std::chrono::microseconds time) override {
    const Clock::time_point start = Clock::now();
    const ProgramStore::Unused next =
        ProgramStore::PrepareNextUnused([&](std::chrono::microseconds cost) {
          // The cap keeps one slow record from holding its program back: with a cost of 9 ms, a
          // longest preparation of 4 ms and 5 ms to spend, it goes ahead.
          return std::min(cost, longest_preparation_) < time;
        });
    if (!next.program) {
      if (next.any_left) return Preparation::kNoneThatFits;
      stand_ins_.reset();
      return Preparation::kNoneLeft;
    }
    Rehearse(next.program, next.setting);
    longest_preparation_ = std::max(longest_preparation_, MicrosecondsSince(start));
    return Preparation::kDone;
  }

 private:
  template <class Copy, class Asset>
  void UploadIfStale(Copy& copy, const DeviceSlot& slot, const Asset& asset) {
    // Equal revisions mean that the copy matches the asset, so an unchanged mesh costs no
    // transfer.
    if (copy.revision == slot.revision()) return;
    copy.Upload(asset);
    // Stored only after Upload, since MeshCopy picks its buffer usage by whether the old revision
    // is 0.
    copy.revision = slot.revision();
    ++counters_.uploads;
  }

  template <class Copy, class Asset>
  void BindFresh(DeviceSlot& slot, const Asset& asset) {
    Copy& copy = slot.Get<Copy>();
    // Upload works on what is bound, so Bind comes before it.
    copy.Bind();
    UploadIfStale(copy, slot, asset);
  }

  /// Null when the pass does not compile.
  Program* UsePass(const Shader& shader, int pass, const Geometry& geometry,
                   const Material& material) {
    const ShaderSource& source = shader.source();
    Program* const program =
        FindProgram(shader, {pass, EnabledKeywords(source, material), geometry.bones != nullptr});
    if (!program) return nullptr;
    program->Use();
    for (Uniform& uniform : program->uniforms()) Fill(uniform);
    // Mirroring reverses the winding of triangles as seen on screen, so the state has to know of
    // it. The result is kept for DescribeDraw.
    pass_state_ = ResolveState(source.passes[pass].state, material, geometry.IsMirrored());
    ApplyState(pass_state_);
    return program;
  }

  /// The setting of the draw that the program has been set up for.
  DrawSetting DescribeDraw(Program& program, const Geometry& geometry) const {
    DrawSetting draw = {
        .pass = pass_state_,
        .attributes = geometry.mesh->device_slot().Get<MeshCopy>().attributes(),
        .skinned = geometry.bones != nullptr,
        .primitive = static_cast<GLenum>(geometry.as_lines ? GL_LINES : GL_TRIANGLES),
        .depth_buffer = target_->get_depth() > 0};
    for (const Uniform& uniform : program.uniforms()) {
      if (uniform.role != Uniform::Role::kSampler || uniform.unit >= DrawSetting::kMostTextures) {
        continue;
      }
      draw.textures[uniform.unit] = Describe(TextureFor(uniform));
      // The count is the highest unit plus one, not the number of samplers: with units 0 and 2 in
      // use it is 3, and textures[1] stays as initialised.
      draw.texture_count = std::max<std::uint32_t>(draw.texture_count, uniform.unit + 1);
    }
    return draw;
  }

  /// Draws the program in that setting, with stand-ins, and leaves the bindings that frames rely
  /// on.
  void Rehearse(GLuint program, const DrawSetting& draw) {
    // Read from GL before anything is bound, since the calls below replace all five.
    GLint used = 0;
    GLint layout = 0;
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    GLint scissor[4] = {};
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);

    if (!stand_ins_) stand_ins_ = std::make_unique<StandIns>();
    const RenderTexture& target = stand_ins_->Target(draw.depth_buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    glViewport(0, 0, target.get_width(), target.get_height());
    glScissor(0, 0, target.get_width(), target.get_height());
    const Mesh& mesh = stand_ins_->MeshWith(draw.attributes);
    BindFresh<MeshCopy>(mesh.device_slot(), mesh);
    if (draw.skinned) BindFresh<PaletteCopy>(stand_ins_->palette().slot, stand_ins_->palette());
    glUseProgram(program);
    AssignSamplerUnits(program);
    // The setting comes from the store, so its count is bounded before it indexes the textures.
    const auto textures = std::min<std::uint32_t>(draw.texture_count, DrawSetting::kMostTextures);
    for (std::uint32_t unit = 0; unit < textures; ++unit) {
      glActiveTexture(GL_TEXTURE0 + unit);
      BindTexture(stand_ins_->Like(draw.textures[unit]));
    }
    ApplyState(draw.pass);
    if (draw.primitive == GL_LINES) {
      glDrawArrays(GL_LINES, 0, 2);
    } else {
      glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }

    // Textures, render state and the bone palette are not put back: UsePass sets the first two for
    // its program, and Draw binds the palette whenever there are bones.
    glUseProgram(static_cast<GLuint>(used));
    glBindVertexArray(static_cast<GLuint>(layout));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  }

  void Fill(Uniform& uniform) {
    switch (uniform.role) {
      case Uniform::Role::kValue:
        if (uniform.type == GL_FLOAT_MAT4) return uniform.Set(values_.Matrix(uniform.id));
        return uniform.Set(values_.Vector(uniform.id, uniform.property));
      case Uniform::Role::kSampler:
        // Binding, and any upload that follows, goes to the active unit, so this comes first.
        glActiveTexture(GL_TEXTURE0 + uniform.unit);
        return BindTexture(TextureFor(uniform));
      case Uniform::Role::kTiling:
        return uniform.Set(values_.Tiling(uniform.id));
      case Uniform::Role::kTexel: {
        const Texture& texture = TextureFor(uniform);
        const auto width = static_cast<float>(texture.get_width());
        const auto height = static_cast<float>(texture.get_height());
        // For a texture of 256 by 128 this is (1/256, 1/128, 256, 128), so a shader can step by
        // one texel.
        return uniform.Set(Vector4(1 / width, 1 / height, width, height));
      }
    }
  }

  const Texture& TextureFor(const Uniform& uniform) const {
    const Texture* const texture = values_.FindTexture(uniform.id, uniform.property);
    if (!texture) {
      if (!uniform.property || uniform.property->initial.w == 0) return *clear_;
      return uniform.property->initial.x == 0 ? *black_ : *white_;
    }
    // A target cannot be read while it is written, nor before it was.
    const bool readable = dynamic_cast<const Texture2D*>(texture) ||
                          (texture != target_ && texture->device_slot().has_copy());
    return readable ? *texture : *clear_;
  }

  void BindTexture(const Texture& texture) {
    DeviceSlot& slot = texture.device_slot();
    const auto* const picture = dynamic_cast<const Texture2D*>(&texture);
    // What is no Texture2D is treated as a target, whose pixels come from drawing, so nothing is
    // uploaded.
    if (!picture) return slot.Get<TargetCopy>().Bind(texture, false);
    TextureCopy& copy = slot.Get<TextureCopy>();
    copy.Bind(texture, picture->has_mipmaps());
    UploadIfStale(copy, slot, *picture);
  }

  Counters counters_;
  DrawValues values_;
  const RenderTexture* target_ = nullptr;
  Ref<Texture2D> white_ = MakeBlank({1, 1, 1, 1});
  Ref<Texture2D> black_ = MakeBlank({0, 0, 0, 1});
  Ref<Texture2D> clear_ = MakeBlank({0, 0, 0, 0});
  PassState pass_state_;                 // That of the pass last used.
  std::unique_ptr<StandIns> stand_ins_;  // While there are programs to prepare.
  // A guess at the first, which also makes the stand-ins.
  std::chrono::microseconds longest_preparation_ = std::chrono::milliseconds(4);
};

}  // namespace

// The constructor already calls GL, so a context must be current on this thread.
std::unique_ptr<GraphicsDevice> MakeDevice() { return std::make_unique<Device>(); }

}  // namespace OrvanEngine::gl
