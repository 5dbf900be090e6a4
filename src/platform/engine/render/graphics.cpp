/*
 * Draws textures, lines and whole frames outside the cameras' own passes, and keeps the queue of
 * meshes that the cameras draw. Blits, fills and texture draws share one unit quad, fitted to the
 * wanted pixels by matrices. The queue serves a single frame: whichever of DrawMesh and
 * queued_meshes is called first in a new frame empties it.
 */
#include "platform/engine/render/graphics.h"

#include "base/error.h"
#include "base/immortal.h"
#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

constexpr Rect kUnitSquare(0, 0, 1, 1);

struct Tools {
  // Members are initialised before this body runs, so the quad exists by the time it is written
  // to.
  Tools() {
    QuadBatch batch;
    batch.Add(kUnitSquare, kUnitSquare);
    batch.WriteTo(*quad);
  }

  Ref<Mesh> quad = MakeRef<Mesh>();
  Ref<Mesh> lines = MakeRef<Mesh>();
  Ref<Material> copy = MakeRef<Material>();
  Ref<Material> blend = MakeRef<Material>();
};

/// A script can destroy a built-in shader, which is then made anew.
const Material& WithShader(Material& material, std::string_view name) {
  if (!material.get_shader()) material.set_shader(Shader::Find(name));
  return material;
}

/// The quad lies on the near plane, where no depth test can hide it.
void DrawQuad(const Texture& texture, const RenderTexture& target, Rect pixels,
              const Material& material, int pass) {
  GraphicsDevice* const device = GraphicsDevice::current();
  if (!device) return;
  device->SetView(
      {.target = &target,
       .viewport = target.whole(),
       .projection = Matrix4x4::Ortho(0, target.get_width(), 0, target.get_height(), 0, 1)});
  // The projection makes one unit one pixel, so a rect at (10, 20) of size 100 by 50 stretches the
  // unit quad from (10, 20) to (110, 70).
  const Matrix4x4 placement =
      Matrix4x4::TRS(pixels.get_position(), {}, {pixels.width, pixels.height, 1});
  // The texture goes in with the geometry, in place of the material's own, so a shared material
  // need not be changed.
  device->Draw({.mesh = base::Immortal<Tools>().quad.get(),
                .object_to_world = placement,
                .main_texture = &texture},
               0, material, pass);
}

void ClearAll(const RenderTexture& target, std::optional<Color> color) {
  if (GraphicsDevice* const device = GraphicsDevice::current()) {
    device->SetView({.target = &target, .viewport = target.whole()});
    device->Clear(color);
  }
}

/// The meshes queued for one frame. Entries past `count` keep their memory, not their references.
struct MeshQueue {
  std::vector<Graphics::QueuedMesh> entries;
  std::size_t count = 0;
  int frame = -1;

  /// Forgets what an earlier frame queued, drawn or not.
  void Renew() {
    const int now = Time::get_frameCount();
    if (frame == now) return;
    // Lets go of the meshes and materials but keeps the storage. Entries past `count` were emptied
    // by an earlier Renew, so this loop need not visit them.
    for (std::size_t i = 0; i < count; ++i) entries[i] = {};
    count = 0;
    frame = now;
  }
};

MeshQueue& Queue() { return base::Immortal<MeshQueue>(); }

}  // namespace

void Graphics::DrawMesh(Ref<Mesh> mesh, Matrix4x4 matrix, Ref<Material> material, int layer) {
  if (!mesh || !material) return;
  MeshQueue& queue = Queue();
  queue.Renew();
  // Grows only when every kept entry is in use. Growing may move the entries, so spans and
  // geometry pointers taken earlier no longer hold.
  if (queue.count == queue.entries.size()) queue.entries.emplace_back();
  QueuedMesh& entry = queue.entries[queue.count++];
  // Takes the raw pointer before `mesh` is moved from. The entry's own reference then keeps it
  // valid. Assigning the whole geometry also resets what the entry's last use left.
  entry.geometry = {.mesh = mesh.get(), .object_to_world = matrix};
  entry.mesh = std::move(mesh);
  entry.material = std::move(material);
  entry.layer = layer;
}

std::span<Graphics::QueuedMesh> Graphics::queued_meshes() {
  MeshQueue& queue = Queue();
  // Renewed here too, or a frame without any DrawMesh would draw the meshes of an earlier one.
  queue.Renew();
  return {queue.entries.data(), queue.count};
}

void Graphics::Blit(const Texture& source, Ref<RenderTexture> destination) {
  Blit(source, std::move(destination), WithShader(*base::Immortal<Tools>().copy, kCopyShader), 0);
}

void Graphics::Blit(const Texture& source, Ref<RenderTexture> destination, const Material& material,
                    int pass) {
  if (pass != GraphicsDevice::kAllPasses) base::CheckIndex(pass, material.get_passCount());
  const RenderTexture& target = destination ? *destination : Screen::target();
  // A draw cannot reliably read the texture that it is writing.
  if (&source == &target) base::Fail("Cannot blit a texture into itself");
  DrawQuad(source, target, Rect(0, 0, target.get_width(), target.get_height()), material, pass);
}

void Graphics::Clear(Color color) { ClearAll(RenderTexture::ActiveOrScreen(), color); }

void Graphics::DrawTexture(Rect rect, const Texture& texture) {
  DrawQuad(texture, RenderTexture::ActiveOrScreen(), rect,
           WithShader(*base::Immortal<Tools>().blend, kSpriteShader), 0);
}

void Graphics::Fill(const Texture& texture, const RenderTexture& target, PixelRect viewport) {
  GraphicsDevice* const device = GraphicsDevice::current();
  // An empty viewport would also lead to a division by zero below.
  if (!device || viewport.empty()) return;
  // The viewport sees the middle of the quad: all of its width, or all of its height.
  const float shape =
      1.f * viewport.width / viewport.height * texture.get_height() / texture.get_width();
  // A viewport of 200 by 100 with a square texture has a shape of 2, so `half` is (0.5, 0.25): the
  // full width shows, and the height from 0.25 to 0.75.
  const Vector2 half = Vector2(std::min(shape, 1.f), std::min(1 / shape, 1.f)) / 2;
  device->SetView({.target = &target,
                   .viewport = viewport,
                   .projection = Matrix4x4::Ortho(0.5f - half.x, 0.5f + half.x, 0.5f - half.y,
                                                  0.5f + half.y, 0, 1)});
  Tools& tools = base::Immortal<Tools>();
  device->Draw({.mesh = tools.quad.get(), .main_texture = &texture}, 0,
               WithShader(*tools.copy, kCopyShader), 0);
}

void Graphics::DrawLines(std::span<const Vector3> ends, const Material& material) {
  GraphicsDevice* const device = GraphicsDevice::current();
  const Handle<Camera> camera = Camera::get_current();
  if (!device || !camera || ends.empty()) return;
  Mesh& lines = *base::Immortal<Tools>().lines;
  // One mesh serves all calls and is overwritten by each, so it must be drawn before the next
  // call.
  lines.SetVertices(ends);
  // Set for each call, since a blit or clear by the same listener would have replaced the camera's
  // view.
  device->SetView({&camera->target(), camera->viewport(), camera->get_worldToCameraMatrix(),
                   camera->get_projectionMatrix(), camera->get_transform()->get_position()});
  device->Draw({.mesh = &lines, .object_to_world = Matrix4x4::get_identity(), .as_lines = true}, 0,
               material, 0);
}

void Graphics::DrawFrame() {
  // Covers the parts of the screen that no camera's viewport reaches.
  ClearAll(Screen::target(), Color::get_black());
  Camera::RenderAll();
  // Scripts may have left a texture active, and later drawing should start from the screen.
  RenderTexture::set_active(nullptr);
  RenderTexture::AgeTemporaries();
}

}  // namespace OrvanEngine
