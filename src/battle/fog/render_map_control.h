#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/host_object.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace OrvanEngine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class Texture2D;
}  // namespace OrvanEngine

namespace client {

/// The fog of war: a grid of `TexWidth` x `TexHeight` cells over the world rectangle from
/// `LeftBottom` to `RightTop`, each with a count that the scripts raise and lower as circles and
/// rectangles come into sight. A cell of count 1 or more is rendered. `UpdateMap` publishes the
/// grid as the texture `fogTex`: r is the cell now, g the cell at the previous `UpdateMap`.
///
/// It also lays camera-facing cloud quads over the unseen part of the map, and starts a few
/// pooled cloud effects in seen cells near the battle camera. What the fog and the clouds look
/// like belongs to the shaders that read "_RenderMapRect", "_MapTexWH", "_RenderMapTime" and the
/// texture.
///
/// Cells outside the grid do not exist: writes skip them and reads find them unseen. Before
/// `Build` and after `Clear` there are none. `Build` fixes the size and the rectangle until the
/// next `Build`.
class RenderMapControl : public HostObject {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  static constexpr int kMaxSide = 4096;               ///< Cells on a side, at most.
  static constexpr std::size_t kMaxClouds = 1 << 16;  ///< Cloud quads, at most.

  static constexpr int kCloudEffects = 3;
  static constexpr const char* kCloudShader = "Shader/GPUParticle";
  static constexpr const char* kCloudTexture = "Effect/Tex/cartoon_et_a_Cloud_04";
  static constexpr const char* kCloudEffect = "Effect/Scene_Pref/ep_Scene_test_Cloud_01";

  int TexWidth = 512;
  int TexHeight = 256;
  Vector2 LeftBottom;
  Vector2 RightTop{300, 100};
  Ref<OrvanEngine::Texture2D> fogTex;
  bool enable = false;
  Handle<OrvanEngine::GameObject> mParticelObject;

  static Ref<RenderMapControl> Instance();

  void Build();
  void Clear();

  /// In world units; below 1 counts as 1. Writing it rebuilds the clouds once they exist.
  int get_SpaceSize() const { return spaceSize_; }
  void set_SpaceSize(int size);
  void SetParticleSize(float sizeScale);
  void MakeVertexBuffer(int count);
  /// The clouds between the corners (in cells), or, with `reFlash`, everywhere but between them.
  void ReBuildVertices(Vector2 leftBottom, Vector2 rightTop, bool reFlash);

  Handle<OrvanEngine::GameObject> TryGetParticle(Vector2 cellPos);
  void RenderUpdate();
  void UpdateMap();

  /// Adds `value` to, or sets it as, the count of every cell whose lower-left corner lies
  /// strictly within the circle. World units.
  void RenderSphere(Vector2 pos, float radius, int value);
  void SetRenderSphere(Vector2 pos, float radius, int value);
  /// Cells x to x + width - 1 and y to y + height - 1.
  void RenderRect(int x, int y, int width, int height, int value);
  void SetRenderRect(int x, int y, int width, int height, int value);
  void RenderRectByRealPos(Vector2 leftBottom, Vector2 realSize, int value);
  void ClearRender();

  SK_HOST_SECTION;

  /// One cloud effect.
  struct ParticelInfo {
    Handle<OrvanEngine::GameObject> obj;
    Vector2 cellPos;
    float endTime = 0;  ///< Seconds since the scene was loaded.
  };

  /// 1 for a rendered cell, 0 for one that is not or does not exist.
  float GetRColor(int x, int y) const;
  /// The r and g of a cell as the texture will show them; zero where there is none.
  OrvanEngine::Color CellColor(int x, int y) const;
  std::int16_t CellCount(int x, int y) const;
  const std::vector<Vector3>& cloud_points() const { return posList; }
  int cloud_effects_in_use() const { return static_cast<int>(mUsedParticlePool.size()); }
  Vector2 WorldToCell(Vector2 world) const;
  Vector2 CellToWorld(Vector2 cell) const;

 private:
  bool Exists(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  int Index(int x, int y) const { return x + y * width_; }
  void AddValue(int x, int y, int value);
  void SetValue(int x, int y, int value);
  void SetRColor(int x, int y, float r) { fogColors[Index(x, y)].r = r; }
  template <class Write>
  void EachCellInSphere(Vector2 pos, float radius, Write write);
  template <class Write>
  void EachCellInRect(int x, int y, int width, int height, Write write);
  void MakeClouds();
  void MakeCloudEffects();
  void RecyleParticle(ParticelInfo info);
  void DestroyClouds();

  std::vector<OrvanEngine::Color> fogColors;
  std::vector<float> lastRenders;
  std::vector<std::int16_t> renderCount;
  Vector2 scaleToTex{1, 1};
  int width_ = 0;  // The size that the last Build fixed.
  int height_ = 0;
  Vector2 built_left_bottom_;
  Vector2 built_right_top_;
  Ref<OrvanEngine::Material> mParticleMat;
  Ref<OrvanEngine::Mesh> mParticleMesh;
  Handle<OrvanEngine::MeshFilter> mParticleMeshFilter;
  std::vector<ParticelInfo> mParticlePool;
  std::vector<ParticelInfo> mUsedParticlePool;
  std::vector<ParticelInfo> mNeedRecyle;
  Vector2 lastBuildLB;
  Vector2 lastBuildRT;
  bool lastReFlash = false;
  int spaceSize_ = 4;
  float sizeScale_ = 1;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> triangles_;
  int lastVertexCount = -1;
  std::vector<Vector3> posList;
};

}  // namespace client
