/*
 * Draws the icons into textures once, at construction, and from then on only places them. The
 * rectangles are worked out from the screen's size at every use, and input and drawing share them.
 * HandleInput flips paused_, which the owner reads to hold the movie and DrawButtons reads to pick
 * an icon.
 */
#include "platform/engine/video/movie_controls.h"

#include "platform/engine/input/input.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/screen.h"

namespace OrvanEngine {
namespace {

constexpr float kButtonsPerScreenHeight = 8;
constexpr float kBarThickness = 0.06f;  // Of a button's side.
constexpr int kIconSide = 96;

/// A white shape on a dark tile. `covers` is asked about points from -1 to 1.
Ref<Texture2D> Icon(bool (*covers)(float x, float y), int side = kIconSide) {
  const Ref<Texture2D> icon = MakeRef<Texture2D>(side, side);
  icon->set_wrapMode(TextureWrapMode::Clamp);
  // Takes the middle of the pixel: of 96, the first gives about -0.99 and the last about 0.99. A
  // single pixel gives 0.
  const auto centred = [&](int pixel) { return (2.f * pixel + 1) / side - 1; };
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      icon->SetPixel(x, y,
                     covers(centred(x), centred(y)) ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0.5f));
    }
  }
  icon->Apply();
  return icon;
}

// A triangle with its tip at x 0.35. At its left edge, x -0.35, it reaches to 0.4 above and below,
// as high as Upright.
bool Arrow(float x, float y) { return x > -0.35f && x < 0.35f - 1.75f * std::abs(y); }

bool Upright(float x, float y) { return std::abs(x) < 0.09f && std::abs(y) < 0.4f; }

float ButtonSide() { return Screen::get_height() / kButtonsPerScreenHeight; }

Rect PauseButton() { return {0, 0, ButtonSide(), ButtonSide()}; }

Rect SkipButton() { return {Screen::get_width() - ButtonSide(), 0, ButtonSide(), ButtonSide()}; }

bool IsPressed(Rect button) {
  return Input::GetMouseButtonDown(0) && button.Contains(Vector2(Input::get_mousePosition()));
}

}  // namespace

// The absolute x mirrors one bar into two, centred on -0.2 and 0.2. In the skip icon the arrow is
// moved left by 0.05, so its tip at 0.3 runs into the bar, which spans 0.26 to 0.44. The last two
// are of one colour, so a single pixel is enough to stretch.
MovieControls::MovieControls()
    : pause_icon_(Icon([](float x, float y) { return Upright(std::abs(x) - 0.2f, y); })),
      play_icon_(Icon(Arrow)),
      skip_icon_(
          Icon([](float x, float y) { return Arrow(x + 0.05f, y) || Upright(x - 0.35f, y); })),
      bar_(Icon([](float, float) { return true; }, 1)),
      shade_(Icon([](float, float) { return false; }, 1)) {}

bool MovieControls::HandleInput() {
  if (IsPressed(PauseButton())) paused_ = !paused_;
  return !IsPressed(SkipButton()) && !Input::GetKeyDown(KeyCode::Escape);
}

void MovieControls::DrawButtons() const {
  // The icon shows what a press would do, not the present state.
  Graphics::DrawTexture(PauseButton(), paused_ ? *play_icon_ : *pause_icon_);
  Graphics::DrawTexture(SkipButton(), *skip_icon_);
}

void MovieControls::DrawProgress(float progress) const {
  const float side = ButtonSide();
  const float length = Screen::get_width() - 2 * side;
  Graphics::DrawTexture({side, 0, length, side}, *shade_);
  // On a screen of 1600 by 800 the side is 100 and the length 1400. Half way through, the bar is
  // 700 long and 6 thick, and starts at y 47, in the middle of the shade.
  Graphics::DrawTexture(
      {side, side * (1 - kBarThickness) / 2, length * progress, side * kBarThickness}, *bar_);
}

}  // namespace OrvanEngine
