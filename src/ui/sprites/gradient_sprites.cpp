/*
 * Fills sprite quads with a colour per vertex, so that interpolation between the corners makes the
 * vertical blend. Both fills go through AddVertex, which keeps the three lists at the same length,
 * and each run of four vertices forms one quad. The colour setters mark the widget as changed.
 */
#include "ui/sprites/gradient_sprites.h"

#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

void AddVertex(VertexList& verts, UvList& uvs, ColorList& cols, Vector3 at, Vector2 uv,
               Color color) {
  verts.Add(at);
  uvs.Add(uv);
  cols.Add(color);
}

}  // namespace

void UISprite2color::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  const Edges e = get_drawingDimensions();
  if (!HasArea(e)) return;
  const Rect uv = mOuterUV;
  const float z = vertex_z();
  // The left edge takes the right end of the image and the bottom edge takes its top, which makes
  // the half turn. The colours go by position, not by image, so DownColor stays at the bottom.
  AddVertex(verts, uvs, cols, {e.x, e.y, z}, {uv.get_xMax(), uv.get_yMax()}, DownColor);
  AddVertex(verts, uvs, cols, {e.x, e.w, z}, {uv.get_xMax(), uv.get_yMin()}, UpColor);
  AddVertex(verts, uvs, cols, {e.z, e.w, z}, {uv.get_xMin(), uv.get_yMin()}, UpColor);
  AddVertex(verts, uvs, cols, {e.z, e.y, z}, {uv.get_xMin(), uv.get_yMax()}, DownColor);
}

void UIColorSprite::set_TopColor(Color color) {
  mTopColor = color;
  MarkAsChanged();
}

void UIColorSprite::set_MiddleColor(Color color) {
  mMiddleColor = color;
  MarkAsChanged();
}

void UIColorSprite::set_BottomColor(Color color) {
  mBottomColor = color;
  MarkAsChanged();
}

void UIColorSprite::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  const Edges e = get_drawingDimensions();
  const Rect uv = mOuterUV;
  // Halfway up: edges at 10 and 30 give 20. vm is the matching middle of the image, so the split
  // does not distort it.
  const float ym = e.y + (e.w - e.y) * 0.5f;
  const float vm = uv.get_yMax() + (uv.get_yMin() - uv.get_yMax()) * 0.5f;
  const Color top = mColor * mTopColor, middle = mColor * mMiddleColor,
              bottom = mColor * mBottomColor;
  const float z = vertex_z();
  AddVertex(verts, uvs, cols, {e.x, e.y, z}, {uv.get_xMin(), uv.get_yMin()}, bottom);
  AddVertex(verts, uvs, cols, {e.x, ym, z}, {uv.get_xMin(), vm}, middle);
  AddVertex(verts, uvs, cols, {e.z, ym, z}, {uv.get_xMax(), vm}, middle);
  AddVertex(verts, uvs, cols, {e.z, e.y, z}, {uv.get_xMax(), uv.get_yMin()}, bottom);
  // The middle corners are written again because each quad needs four vertices of its own.
  AddVertex(verts, uvs, cols, {e.x, ym, z}, {uv.get_xMin(), vm}, middle);
  AddVertex(verts, uvs, cols, {e.x, e.w, z}, {uv.get_xMin(), uv.get_yMax()}, top);
  AddVertex(verts, uvs, cols, {e.z, e.w, z}, {uv.get_xMax(), uv.get_yMax()}, top);
  AddVertex(verts, uvs, cols, {e.z, ym, z}, {uv.get_xMax(), vm}, middle);
}

}  // namespace client
