#pragma once

#include <iosfwd>
#include <string>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/text/font.h"
#include "platform/engine/window/window.h"
#include "support/engine/engine_test.h"

namespace test {

/// A window off screen: while it lives, every frame draws. It takes about a tenth of a second to
/// open. Use it beside a fixture of your own, or derive from RenderTest.
class OffscreenWindow : public OrvanEngine::Window {
 public:
  OffscreenWindow(int width, int height);

  /// Puts the screen and the input back as they were.
  ~OffscreenWindow();

  /// The last frame.
  OrvanEngine::Image Picture() const;
  OrvanEngine::Color32 Pixel(int x, int y) const;

  /// Writes the last frame to <name>.png in the folder $SKIRMISH_PICTURES, if that is set.
  void Keep(const std::string& name) const;
};

/// An empty scene in a window off screen.
class RenderTest : public EngineTest {
 protected:
  explicit RenderTest(int width = 64, int height = 64) : window(width, height) {}

  /// Orthographic, at z = -10, and so placed that world (x, y) is pixel (x, y).
  static Handle<OrvanEngine::Camera> NewPixelCamera();

  /// A quad over the rectangle, facing -z, that shows all of its material's texture.
  static Handle<OrvanEngine::MeshRenderer> NewQuad(OrvanEngine::Rect place,
                                                   Ref<OrvanEngine::Material> material,
                                                   float z = 0);

  /// Opaque, or blended when the colour is not.
  static Ref<OrvanEngine::Material> Paint(OrvanEngine::Color color);

  static const OrvanEngine::GraphicsDevice::Counters& counters();

  OffscreenWindow window;
};

/// The default typeface, which has Chinese. It needs no window.
Ref<OrvanEngine::Font> LoadTestFont();
base::Bytes TestFontFile();

/// Matches a pixel whose red, green and blue are each within so many steps of 255.
testing::Matcher<OrvanEngine::Color32> Shows(OrvanEngine::Color expected, int tolerance = 2);

}  // namespace test

namespace OrvanEngine {

void PrintTo(const Color32& color, std::ostream* out);

}  // namespace OrvanEngine
