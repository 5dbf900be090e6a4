#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/math/vector3.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/image.h"

namespace OrvanEngine {

class Material;
class RenderTexture;
class Shader;

/// Where a run of draws goes, and from where it is seen.
struct View {
  const RenderTexture* target = nullptr;
  PixelRect viewport;
  Matrix4x4 world_to_camera;
  Matrix4x4 projection;
  Vector3 camera_position;
};

/// All that the renderer asks of the hardware. There is at most one at a time, and it belongs to
/// the main thread. It uploads what a draw needs if that has changed.
class GraphicsDevice {
 public:
  static constexpr int kAllPasses = -1;

  /// Totals since the device was made.
  struct Counters {
    std::uint64_t draws = 0;
    std::uint64_t uploads = 0;  ///< Of meshes, textures and poses.
  };

  /// Null while there is no window.
  static GraphicsDevice* current() { return current_; }

  virtual ~GraphicsDevice() { current_ = nullptr; }
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  virtual const Counters& counters() const = 0;

  /// Whether all its passes compile. The compiler's message is logged once.
  virtual bool Supports(const Shader& shader) = 0;

  /// Holds for the clears and draws that follow, up to the next Copy or Read.
  virtual void SetView(const View& view) = 0;

  /// Clears the viewport's depth and stencil, and its colour if one is given.
  virtual void Clear(std::optional<Color> color) = 0;
  virtual void Draw(const Geometry& geometry, int submesh, const Material& material, int pass) = 0;

  /// The blocks are of one size, and lie within their textures.
  virtual void Copy(const RenderTexture& from, PixelRect source, const RenderTexture& to,
                    PixelRect destination) = 0;
  virtual void Read(const RenderTexture& from, PixelRect source, std::span<std::uint8_t> rgba) = 0;

  /// Stretches a texture over the window's own surface, which has this size.
  virtual void Show(const RenderTexture& picture, int width, int height) = 0;

  /// Starts on the work that has been asked for, without waiting for it.
  virtual void Flush() = 0;

  enum class Preparation { kDone, kNoneThatFits, kNoneLeft };

  /// Does a piece of the work that a program's first draw would otherwise do, for a program that
  /// earlier runs drew and this one has not yet, and draws nothing. For the time in which a frame
  /// waits for its turn: it takes on only a piece that it expects to finish within `time`.
  virtual Preparation PrepareNext(std::chrono::microseconds time) = 0;

 protected:
  GraphicsDevice() { current_ = this; }

 private:
  static inline GraphicsDevice* current_ = nullptr;
};

}  // namespace OrvanEngine
