/*
 * Holds a widget's filled quads and their panel-space copy: a fill appends after Clear,
 * ApplyTransform derives the copy, and WriteToBuffers needs both, taking positions from the copy
 * and the rest from the fill.
 */
#include "ui/widgets/ui_geometry.h"

namespace client {

using namespace OrvanEngine;

namespace {

template <class T>
void CopyInto(std::span<T> array, int offset, const BetterList<T>& list) {
  // With 8 places and offset 4, a list of 4 fits; one of 5 throws before this array is touched.
  if (offset < 0 || list.size > std::ssize(array) - offset) {
    base::Fail("{} vertices do not fit at {} of {}", list.size, offset, array.size());
  }
  std::copy(list.begin(), list.end(), array.begin() + offset);
}

}  // namespace

void UIGeometry::Clear() {
  verts.Clear();
  uvs.Clear();
  cols.Clear();
  mRtpVerts.Clear();
}

void UIGeometry::ApplyTransform(const Matrix4x4& widgetToPanel) {
  mRtpVerts.Clear();
  for (const Vector3& vertex : verts) mRtpVerts.Add(widgetToPanel.MultiplyPoint3x4(vertex));
}

void UIGeometry::WriteToBuffers(std::span<Vector3> positions, std::span<Vector2> uv,
                                std::span<Color> colors, int offset) const {
  CopyInto(positions, offset, mRtpVerts);
  CopyInto(uv, offset, uvs);
  CopyInto(colors, offset, cols);
}

}  // namespace client
