#pragma once

#include <string_view>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"
#include "ui/widgets/ui_geometry.h"

namespace client {

class UIPanel;

/// The base of everything that the toolkit draws: a coloured rectangle with a material.
///
/// A widget joins the nearest panel above it and stays with that one, even when it is moved; see
/// VEXATools::ReFindPanel. Its quads are filled again only when it was marked changed, or moved
/// within the panel. An object can have one widget.
class UIWidget : public OrvanEngine::ScriptComponent {
 public:
  /// The point of the rectangle that lies at the object's origin.
  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  /// The z of a widget's vertices for each unit of its depth.
  static inline float depthDis = 0.001f;

  /// Under a clipping panel, the copy of the material that really draws this widget.
  SK_TRANSIENT Ref<OrvanEngine::Material> tempM;
  /// Written by the panel: 1 when the widget moved or changed in this frame, else -1.
  SK_TRANSIENT int changeFlag = -1;

  OrvanEngine::Color get_color() const { return mColor; }
  void set_color(OrvanEngine::Color color);
  void SetColor(float r, float g, float b, float a) { set_color({r, g, b, a}); }
  /// See VEXAMath::StringToColor.
  void SetColorByString(std::string_view colorStr);

  /// Within a panel, a higher depth draws on top.
  int get_depth() const { return mDepth; }
  void set_depth(int depth);
  Pivot get_pivot() const { return mPivot; }
  void set_pivot(Pivot pivot);

  /// In pixels. Unlike Dimensions, these two do not mark the widget changed.
  int get_width() const { return mWidth; }
  void set_width(int width);
  int get_height() const { return mHeight; }
  void set_height(int height);
  virtual OrvanEngine::Vector2 get_Dimensions() const;
  virtual void set_Dimensions(OrvanEngine::Vector2 size);
  virtual void SetDimesions(int width, int height);

  /// What is drawn, in multiples of the dimensions.
  virtual OrvanEngine::Vector2 get_relativeSize() { return {1, 1}; }
  OrvanEngine::Vector2 get_visibleSize() { return get_relativeSize(); }

  /// A widget without a material, or whose material has no texture, is not drawn.
  virtual Ref<OrvanEngine::Material> get_material() { return mMat; }
  virtual void set_material(Ref<OrvanEngine::Material> material);
  Ref<OrvanEngine::Texture> get_mainTexture();

  /// Reading searches for one, if none is known. Writing only stores it.
  Handle<UIPanel> get_panel();
  void set_panel(Handle<UIPanel> panel) { mPanel = panel; }

  Handle<OrvanEngine::Transform> get_cachedTransform() const { return get_transform(); }
  Handle<UIWidget> get_cachedWidght() { return this; }

  /// The number of vertices of the last fill.
  int get_bufferSize() const { return mGeom.verts.size; }
  /// The panel's verdict: 1 visible, 0 hidden, -1 not yet judged.
  int get_visibleFlag() const { return mVisibleFlag; }
  void set_visibleFlag(int flag) { mVisibleFlag = flag; }
  /// Kept for the scripts.
  bool get_IsHidePanel() const { return mIsHidePanel; }
  void set_IsHidePanel(bool hide) { mIsHidePanel = hide; }
  /// Whether it waits for its panel to fill it again.
  bool get_IsChanged() const { return mChanged; }

  /// The part of the rectangle that is drawn: left, bottom, right and top, each from 0 to 1.
  OrvanEngine::Vector4 get_drawRegion() const { return mDrawRegion; }
  void set_drawRegion(OrvanEngine::Vector4 region);

  /// The transform's local values, but for the Euler angles, which are the world's. Writing marks
  /// the widget changed.
  OrvanEngine::Vector3 get_Position() const { return get_transform()->get_localPosition(); }
  void set_Position(OrvanEngine::Vector3 position);
  OrvanEngine::Vector3 get_Scale() const { return get_transform()->get_localScale(); }
  void set_Scale(OrvanEngine::Vector3 scale);
  OrvanEngine::Vector3 get_Angle() const { return get_transform()->get_eulerAngles(); }
  void set_Angle(OrvanEngine::Vector3 angles);
  OrvanEngine::Quaternion get_Rotation() const { return get_transform()->get_localRotation(); }
  void set_Rotation(OrvanEngine::Quaternion rotation);

  /// The top left corner, in multiples of the size: x from 0 to -1, y from 0 to 1.
  virtual OrvanEngine::Vector2 get_pivotOffset() const;
  /// Left, bottom, right and top of what is drawn, in the widget's space.
  virtual OrvanEngine::Vector4 get_drawingDimensions() const;
  /// Left, bottom, right and top bands that do not stretch.
  virtual OrvanEngine::Vector4 get_border() const { return {}; }
  virtual int get_minWidth() const { return 1; }
  virtual int get_minHeight() const { return 1; }

  /// Has it filled again, provided that it has a material.
  virtual void MarkAsChanged();
  /// Rounds the local position, and makes the scale 1 or -1.
  virtual void MakePixelPerfect();
  /// For templates that give a size as a scale: turns that scale into the dimensions.
  void FixOldVersion();

  /// Takes the panel's layer; only the first call of a widget's life does anything.
  void CheckLayer();
  /// Searches for the panel again, unless all objects between the two are its widgets.
  void CheckParent();
  /// Pushes the panel out of the camera's sight, if that has `showProgress` set.
  void HidePanel();

  /// The order of drawing: by depth, then by material, so that equal materials share a draw.
  static int CompareFunc(UIWidget& left, UIWidget& right);

  /// Whether it changed, or moved within its panel. Only the first call of a frame measures.
  bool UpdateTransform(int frame);
  /// Fills the geometry if it must, which also takes away any rotation about x and y. True when
  /// the panel has to refill its mesh.
  bool UpdateGeometry(const OrvanEngine::Matrix4x4& worldToPanel, bool parentMoved);

  /// Called whenever a panel is asked to add or remove the widget.
  virtual void OnAddWidget() {}
  virtual void OnRemoveWidget() {}
  /// Called in each frame while visible; true asks for a fill.
  virtual bool OnUpdate() { return false; }
  /// Appends the quads, in the widget's own space.
  virtual void OnFill(VertexList& /*verts*/, UvList& /*uvs*/, ColorList& /*cols*/) {}

  SK_HOST_SECTION;

  /// 0, 1 or 2: from left to right, and from top to bottom.
  static int ColumnOf(Pivot pivot);
  static int RowOf(Pivot pivot);

  const UIGeometry& geometry() const { return mGeom; }
  void WriteToBuffers(std::span<OrvanEngine::Vector3> positions,
                      std::span<OrvanEngine::Vector2> uvs, std::span<OrvanEngine::Color> colors,
                      int offset) const {
    mGeom.WriteToBuffers(positions, uvs, colors, offset);
  }

  /// Leaves the panel and forgets it.
  void LeavePanel();

  /// After a change to the material's values: the panel draws with a copy, which this renews.
  void MarkMaterialEdited();

 protected:
  UIWidget() = default;

  /// On the first frame, before the search for the panel.
  virtual void OnStart() {}

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// After `material` began to give another one: has the panel sort and refill.
  void MarkMaterialReplaced();

  float vertex_z() const { return depthDis * static_cast<float>(mDepth); }
  /// The draw region of a rectangle of the widget's size, from its lower left corner.
  OrvanEngine::Vector4 DrawnPart(OrvanEngine::Vector2 corner) const;

  SK_AUTHORED Ref<OrvanEngine::Material> mMat;
  SK_AUTHORED OrvanEngine::Color mColor = OrvanEngine::Color::get_white();
  SK_AUTHORED Pivot mPivot = Pivot::Center;
  SK_AUTHORED int mWidth = 100;
  SK_AUTHORED int mHeight = 100;
  SK_AUTHORED int mDepth = 0;
  SK_AUTHORED bool mIsHidePanel = false;
  SK_AUTHORED OrvanEngine::Vector4 mDrawRegion = {0, 0, 1, 1};
  Handle<UIPanel> mPanel;
  bool mChanged = true;

 private:
  void Update() override;
  void FindPanel();
  bool MeasureMove();
  void PlaceGeometry(const OrvanEngine::Matrix4x4& worldToPanel);

  // Two opposite corners in the panel's space, as of the last move.
  OrvanEngine::Vector3 mOldV0;
  OrvanEngine::Vector3 mOldV1;
  int mCacheFrame = 0;
  bool mMoved = false;
  bool haveCheckLayer = false;
  int mVisibleFlag = -1;
  UIGeometry mGeom;
};

}  // namespace client
