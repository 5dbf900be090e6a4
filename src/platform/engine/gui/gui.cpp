/*
 * Runs immediate-mode controls and draws them in two batches. RunFrame clears the shared state,
 * samples the mouse and lets the behaviours make their calls; each control takes the next number
 * as its identity, answers for the input and appends quads to a list. Only then are the lists
 * turned into meshes, boxes before glyphs, so all text lies over all boxes whatever the order of
 * the calls. The numbers start again at 0 in each frame, while the pressed control and the one
 * with the keyboard are remembered by number across frames.
 */
#include "platform/engine/gui/gui.h"

#include <vector>

#include "base/immortal.h"
#include "platform/engine/gui/gui_behaviour.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/screen.h"
#include "utf8.h"

namespace OrvanEngine {
namespace {

constexpr int kPadding = 4;  // Pixels between a box's edge and its text.
constexpr float kLineSpacing = 1.25f;
constexpr float kTitleBar = 20;  // The height of a window's title bar.

struct Quad {
  Rect place;  // Pixels from the top left.
  Rect uv;
  Color32 color;
};

struct State {
  int next_id = 0;
  int pressed = -1;  // The control on which the mouse button went down.
  int keyboard = -1;
  Vector2 mouse;   // From the top left.
  Vector2 origin;  // Of the window whose controls are being placed.
  bool down = false;
  bool up = false;
  std::vector<Quad> boxes, glyphs;  // Kept, so that a steady frame allocates nothing.
  Ref<Mesh> box_mesh = Mesh::New();
  Ref<Mesh> text_mesh = Mesh::New();
  Ref<Material> box_material;
};

State& TheState() { return base::Immortal<State>(); }

/// A control's place on the screen.
Rect OnScreen(Rect place) {
  // The origin is zero outside a window. In one at (100, 50), a control at (10, 30) lands at (110,
  // 80).
  const Vector2 origin = TheState().origin;
  return Rect(place.x + origin.x, place.y + origin.y, place.width, place.height);
}

// Takes a place relative to the origin, as AddText and Contains do; one that has been through
// OnScreen already would be shifted twice. The colour is read now, so a later change of
// backgroundColor affects only boxes added after it.
void AddBox(Rect place) {
  TheState().boxes.push_back({OnScreen(place), Rect(0, 0, 1, 1), Color32(GUI::backgroundColor)});
}

// Lays the text out glyph by glyph along a baseline. The default style is evaluated anew at each
// call, so it follows the current fontSize and color. A character for which the font gives no info
// is skipped and takes no width, in measuring as in placing.
void AddText(Rect place, const std::string& text, bool centred,
             GUI::Style style = {GUI::fontSize, GUI::color}) {
  const Ref<Font> font = GUI::get_font();
  if (!font || text.empty()) return;
  place = OnScreen(place);
  const int size = style.fontSize;
  font->RequestCharactersInTexture(text, size, FontStyle::Normal);
  const float line_height = static_cast<float>(size) * kLineSpacing;
  float width = 0;
  if (centred) {
    for (auto it = text.begin(); it != text.end();) {
      CharacterInfo info;
      if (font->GetCharacterInfo(utf8::next(it, text.end()), info, size, FontStyle::Normal)) {
        width += static_cast<float>(info.advance);
      }
    }
  }
  float x = centred ? place.x + (place.width - width) / 2 : place.x + kPadding;
  // A centred text of size 14 in a box 20 high has its baseline (20 + 11.2) / 2 = 15.6 below the
  // box's top; otherwise it is 4 + 14 = 18 below.
  float baseline = centred ? place.y + (place.height + static_cast<float>(size) * 0.8f) / 2
                           : place.y + kPadding + static_cast<float>(size);
  for (auto it = text.begin(); it != text.end();) {
    const char32_t character = utf8::next(it, text.end());
    if (character == '\n') {
      x = place.x + kPadding;
      baseline += line_height;
      continue;
    }
    CharacterInfo info;
    if (!font->GetCharacterInfo(character, info, size, FontStyle::Normal)) continue;
    // Glyph extents count up from the baseline while places count down. With the baseline at 18,
    // maxY 10 and minY -3, the glyph starts at 8 and is 13 high.
    const Rect glyph(x + static_cast<float>(info.minX), baseline - static_cast<float>(info.maxY),
                     static_cast<float>(info.maxX - info.minX),
                     static_cast<float>(info.maxY - info.minY));
    const Rect uv(info.uvBottomLeft.x, info.uvBottomLeft.y, info.uvTopRight.x - info.uvBottomLeft.x,
                  info.uvTopRight.y - info.uvBottomLeft.y);
    TheState().glyphs.push_back({glyph, uv, Color32(style.textColor)});
    x += static_cast<float>(info.advance);
  }
}

// Quads in screen pixels from the top left become a mesh in pixels from the bottom left.
void Draw(const std::vector<Quad>& quads, Mesh& mesh, const Material& material) {
  GraphicsDevice* const device = GraphicsDevice::current();
  // Without a device only the drawing is left out; the controls have had their input by now.
  if (!device || quads.empty()) return;
  const float height = static_cast<float>(Screen::get_height());
  QuadBatch batch;
  for (const Quad& q : quads) {
    // On a screen 600 high, a quad at y 10 with height 20 runs from 590 down to 570.
    const float top = height - q.place.y;
    const float bottom = top - q.place.height;
    const float right = q.place.x + q.place.width;
    batch.Add({Vector3(q.place.x, bottom, 0), Vector3(q.place.x, top, 0), Vector3(right, top, 0),
               Vector3(right, bottom, 0)},
              q.uv, q.color);
  }
  batch.WriteTo(mesh);
  const RenderTexture& target = Screen::target();
  device->SetView(
      {.target = &target,
       .viewport = target.whole(),
       .projection = Matrix4x4::Ortho(0, target.get_width(), 0, target.get_height(), 0, 1)});
  device->Draw({.mesh = &mesh}, 0, material, 0);
}

// The right and bottom edges are outside, so a point on the border of two adjoining controls
// belongs to just one of them.
bool Contains(Rect place, Vector2 point) {
  place = OnScreen(place);
  return point.x >= place.x && point.x < place.x + place.width && point.y >= place.y &&
         point.y < place.y + place.height;
}

}  // namespace

float GUI::get_lineHeight() { return static_cast<float>(fontSize) * kLineSpacing; }

Ref<Font> GUI::get_font() {
  // A font found once is kept. While there is none, each call searches again, and AddText draws
  // nothing.
  if (!font_) font_ = Font::FindAny();
  return font_;
}

int GUI::keyboard_control() { return TheState().keyboard; }

void GUI::Label(Rect position, const std::string& text) {
  ++TheState().next_id;
  AddText(position, text, false);
}

void GUI::Box(Rect position, const std::string& text) {
  ++TheState().next_id;
  AddBox(position);
  AddText(position, text, true);
}

void GUI::Label(Rect position, const std::string& text, const Style& style) {
  ++TheState().next_id;
  AddText(position, text, false, style);
}

bool GUI::Button(Rect position, const std::string& text) {
  State& state = TheState();
  const int id = state.next_id++;
  AddBox(position);
  AddText(position, text, true);
  const bool over = Contains(position, state.mouse);
  // The press is noted before the release is tested, so a button that goes down and up within one
  // frame still counts as clicked.
  if (state.down && over) state.pressed = id;
  const bool clicked = state.up && over && state.pressed == id;
  if (clicked) state.keyboard = -1;
  return clicked;
}

std::string GUI::TextArea(Rect position, const std::string& text) {
  State& state = TheState();
  const int id = state.next_id++;
  if (state.down) {
    if (Contains(position, state.mouse)) {
      state.keyboard = id;
    } else if (state.keyboard == id) {
      // Gives up the keyboard only if this area still holds it, so an area called earlier in the
      // frame keeps what it has just taken.
      state.keyboard = -1;
    }
  }
  // The caller's text is left alone; an edit lasts only if the caller passes the returned text in
  // again next frame.
  std::string edited = text;
  if (state.keyboard == id) {
    for (const char typed : Input::get_inputString()) {
      if (typed == '\b') {
        if (!edited.empty()) {
          // Steps back over a whole UTF-8 character, which may be several bytes: from "aé", three
          // bytes long, a backspace removes two.
          auto end = edited.end();
          utf8::prior(end, edited.begin());
          edited.erase(end, edited.end());
        }
      } else {
        edited += typed;
      }
    }
  }
  AddBox(position);
  AddText(position, edited, false);
  return edited;
}

// The id is only passed on to func. For input, the window's controls are numbered in call order
// like the others.
Rect GUI::Window(int id, Rect clientRect, base::FunctionRef<void(int)> func,
                 const std::string& text) {
  State& state = TheState();
  ++state.next_id;
  AddBox(clientRect);
  AddBox(Rect(clientRect.x, clientRect.y, clientRect.width, kTitleBar));
  AddText(Rect(clientRect.x, clientRect.y, clientRect.width, kTitleBar), text, true);
  // Set only after the window's own boxes and title are added, as these are placed from the
  // screen's corner. The controls count from the window's corner, title bar included, so those at
  // a y below 20 overlap it.
  state.origin = {clientRect.x, clientRect.y};
  struct Leave {  // The window's controls may throw: the next ones are placed from the screen's.
    ~Leave() { TheState().origin = {}; }
  } leave;
  func(id);
  return clientRect;
}

void GUI::RunFrame() {
  State& state = TheState();
  state.next_id = 0;
  state.origin = {};
  state.boxes.clear();
  state.glyphs.clear();
  const Vector3 mouse = Input::get_mousePosition();
  // The input's mouse position counts up from the bottom: on a screen 600 high, a y of 590 becomes
  // 10.
  state.mouse = {mouse.x, static_cast<float>(Screen::get_height()) - mouse.y};
  state.down = Input::GetMouseButtonDown(0);
  state.up = Input::GetMouseButtonUp(0);
  // A new press forgets the old one, so a press that hits no button leaves none pressed.
  if (state.down) state.pressed = -1;

  GUIBehaviour::CallAll();
  // Cleared only after the controls have run, because Button compares it with its own number on
  // release.
  if (state.up) state.pressed = -1;

  if (!state.box_material) state.box_material = Material::New(Shader::Find(kSpriteShader));
  Draw(state.boxes, *state.box_mesh, *state.box_material);
  if (const Ref<Font> font = get_font())
    Draw(state.glyphs, *state.text_mesh, *font->get_material());
}

}  // namespace OrvanEngine
