#include "platform/engine/render/backend/gl_device.h"

#include <algorithm>

#include "platform/engine/render/backend/gl_buffers.h"
#include "platform/engine/render/backend/gl_name.h"
#include "platform/engine/render/backend/gl_program.h"
#include "platform/engine/render/backend/gl_program_store.h"
#include "platform/engine/render/backend/gl_state.h"
#include "platform/engine/render/backend/gl_textures.h"
#include "platform/engine/render/draw_values.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"

namespace OrvanEngine::gl {
namespace {

GLuint FramebufferOf(const RenderTexture& texture) {
  return texture.device_slot().Get<TargetCopy>().Framebuffer(texture);
}

Program* FindProgram(const Shader& shader, Variant variant) {
  return shader.device_slot().Get<ShaderCopy>().Find(shader.source(), variant);
}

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
    if (indexes.empty() && !geometry.as_lines) return;

    BindFresh<MeshCopy>(mesh.device_slot(), mesh);
    if (geometry.bones) BindFresh<PaletteCopy>(geometry.bones->slot, *geometry.bones);
    values_.SetDraw(geometry, material);

    const Shader* const shader = material.get_shader().get();
    const std::size_t first = (indexes.data() - mesh.get_triangles().data()) * sizeof(int);
    const int end = pass == kAllPasses ? material.get_passCount() : pass + 1;
    for (int index = std::max(pass, 0); index < end; ++index) {
      if (pass == kAllPasses && shader && !material.IsPassEnabled(shader->source().passes[index])) {
        continue;
      }
      const bool ready = (shader && UsePass(*shader, index, geometry, material)) ||
                         UsePass(Shader::Error(), 0, geometry, material);
      if (!ready) return;
      if (geometry.as_lines) {
        glDrawArrays(GL_LINES, 0, mesh.get_vertexCount());
      } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexes.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first));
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

  // The driver makes code for a program at its first draw in a new render state, most of it kept
  // in its disk cache; but the code that sets up its triangles, which depends only on what the
  // fragment stage reads, is made anew at every start and shared by all programs that read the
  // same. The program, loaded ahead and drawing one triangle with rasterising off, leaves that code
  // behind, and waits in the store for the shader that asks for it.
  bool PrepareNext() override {
    const GLuint program = ProgramStore::PrepareNextUnused();
    if (!program) return false;

    GLint used = 0;
    GLint layout = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &used);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
    glBindVertexArray(no_vertices_);
    glUseProgram(program);
    glEnable(GL_RASTERIZER_DISCARD);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_RASTERIZER_DISCARD);
    glUseProgram(static_cast<GLuint>(used));
    glBindVertexArray(static_cast<GLuint>(layout));
    return true;
  }

 private:
  template <class Copy, class Asset>
  void UploadIfStale(Copy& copy, const DeviceSlot& slot, const Asset& asset) {
    if (copy.revision == slot.revision()) return;
    copy.Upload(asset);
    copy.revision = slot.revision();
    ++counters_.uploads;
  }

  template <class Copy, class Asset>
  void BindFresh(DeviceSlot& slot, const Asset& asset) {
    Copy& copy = slot.Get<Copy>();
    copy.Bind();
    UploadIfStale(copy, slot, asset);
  }

  /// False when the pass does not compile.
  bool UsePass(const Shader& shader, int pass, const Geometry& geometry, const Material& material) {
    const ShaderSource& source = shader.source();
    Program* const program =
        FindProgram(shader, {pass, EnabledKeywords(source, material), geometry.bones != nullptr});
    if (!program) return false;
    program->Use();
    for (Uniform& uniform : program->uniforms()) Fill(uniform);
    ApplyState(source.passes[pass].state, material, geometry.IsMirrored());
    return true;
  }

  void Fill(Uniform& uniform) {
    switch (uniform.role) {
      case Uniform::Role::kValue:
        if (uniform.type == GL_FLOAT_MAT4) return uniform.Set(values_.Matrix(uniform.id));
        return uniform.Set(values_.Vector(uniform.id, uniform.property));
      case Uniform::Role::kSampler:
        glActiveTexture(GL_TEXTURE0 + uniform.unit);
        return BindTexture(TextureFor(uniform));
      case Uniform::Role::kTiling:
        return uniform.Set(values_.Tiling(uniform.id));
      case Uniform::Role::kTexel: {
        const Texture& texture = TextureFor(uniform);
        const auto width = static_cast<float>(texture.get_width());
        const auto height = static_cast<float>(texture.get_height());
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
  VertexArrayName no_vertices_;  // Its vertices take the attributes' constant values.
};

}  // namespace

std::unique_ptr<GraphicsDevice> MakeDevice() { return std::make_unique<Device>(); }

}  // namespace OrvanEngine::gl
