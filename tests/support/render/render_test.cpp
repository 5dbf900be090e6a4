/*
 * Opens a window off screen, furnishes a scene in which world units are pixels, and compares what
 * was drawn with expected colours. Frames land in Screen's target, from which Picture and Pixel
 * read. NewPixelCamera takes its measures from the screen, so the window must be open first and
 * keep its size.
 */
#include "support/render/render_test.h"

#include <cstdlib>
#include <ostream>

#include "base/file.h"
#include "pack/render/render_importers.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/render/screen.h"

using namespace OrvanEngine;

namespace test {
namespace {

MATCHER_P2(IsWithinSteps, tolerance, expected, "") {
  // Alpha is not compared.
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

}  // namespace

OffscreenWindow::OffscreenWindow(int width, int height)
    : Window({.width = width, .height = height, .headless = true}) {}

OffscreenWindow::~OffscreenWindow() {
  // Runs before the base Window's destructor, as C++ destroys the derived part first.
  Screen::Reset();
  Input::Reset();
}

Image OffscreenWindow::Picture() const { return Screen::target().Read(Screen::target().whole()); }

// Reads back a single pixel, which is then at (0, 0) of the small image.
Color32 OffscreenWindow::Pixel(int x, int y) const {
  return Screen::target().Read({x, y, 1, 1}).At(0, 0);
}

void OffscreenWindow::Keep(const std::string& name) const {
  if (const char* folder = std::getenv("SKIRMISH_PICTURES")) {
    SaveScreenshot(std::string(folder) + "/" + name + ".png");
  }
}

Handle<Camera> RenderTest::NewPixelCamera() {
  // The orthographic size is half the height. On a 64 x 64 screen the camera sits at (32, 32) with
  // size 32, so it sees 0 to 64 both ways.
  const Vector2 middle = Vector2(Screen::get_width(), Screen::get_height()) / 2;
  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(middle.y);
  camera->get_transform()->set_position({middle.x, middle.y, -10});
  return camera;
}

Handle<MeshRenderer> RenderTest::NewQuad(Rect place, Ref<Material> material, float z) {
  const Handle<GameObject> object = NewObject("Quad");
  // The mesh starts at its own origin, so the object's position is the quad's corner, not its
  // middle. Moving the object by one unit moves the quad by one pixel under NewPixelCamera.
  object->transform().set_position({place.x, place.y, z});
  QuadBatch batch;
  batch.Add({0, 0, place.width, place.height}, {0, 0, 1, 1});
  batch.WriteTo(*object->AddComponent<MeshFilter>()->get_mesh());
  const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
  renderer->set_sharedMaterial(std::move(material));
  return renderer;
}

Ref<Material> RenderTest::Paint(Color color) {
  // An alpha of 1 picks the opaque shader, 0.5 the blended one.
  const Ref<Material> material =
      Material::New(Shader::Find(color.a < 1 ? "Unlit/Transparent" : "Unlit/Texture"));
  material->set_color(color);
  return material;
}

const GraphicsDevice::Counters& RenderTest::counters() {
  return GraphicsDevice::current()->counters();
}

Ref<Font> LoadTestFont() { return Font::FromBytes(TestFontFile()); }

base::Bytes TestFontFile() {
  return base::ReadFile(pack::FindInstalledFont("wqy-microhei.ttc")).value();
}

testing::Matcher<Color32> Shows(Color expected, int tolerance) {
  // The expected colour is converted first, so both sides are in the same steps. With a tolerance
  // of 2, a full channel of 255 accepts 253 to 255.
  return IsWithinSteps(tolerance, Color32(expected));
}

}  // namespace test

namespace OrvanEngine {

// Stands in the namespace of Color32, where GoogleTest finds it by argument-dependent lookup.
// Opaque red prints as #FF0000FF.
void PrintTo(const Color32& color, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

}  // namespace OrvanEngine
