#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/transform.h"

namespace client {

/// The toolkit's pure functions. Rounding is to the nearest, and a tie goes to the even number.
class SK_STATIC VEXAMath {
 public:
  static constexpr float AngleToRad = 0.017453292f;

  /// 15 for a character that is no hexadecimal digit.
  static int HexToDecimal(char32_t ch);
  /// The low 24 bits, as six upper-case digits.
  static std::string DecimalToHex(int num);

  /// A packed colour has red in the top byte and alpha in the lowest. Channels are not clamped.
  static int ColorToInt(OrvanEngine::Color c);
  static OrvanEngine::Color IntToColor(int val);
  static OrvanEngine::Color HexToColor(std::uint32_t val);

  /// Brings RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#", to the last of these forms. A text
  /// of any other length stands for white.
  static std::string FillingColorString(std::string_view colorStr);
  /// Throws for a character that is no hexadecimal digit.
  static OrvanEngine::Color StringToColor(std::string_view colorStr);

  /// The lowest `bits` bits, 32 at most, with a space before each of the three low bytes.
  static std::string IntToBinary(int val, int bits);

  /// Into -180..180 degrees; 0 for an angle that is not finite.
  static float WrapAngle(float angle);
  static float RotateTowards(float from, float to, float maxAngle);
  /// Into 0..max-1; 0 when `max` is below 1.
  static int RepeatIndex(int val, int max);

  /// Between pixels, whose y runs down from the top, and texture coordinates, whose y runs up.
  static OrvanEngine::Rect ConvertToTexCoords(OrvanEngine::Rect rect, int width, int height);
  static OrvanEngine::Rect ConvertToPixels(OrvanEngine::Rect rect, int width, int height,
                                           bool round);

  /// Rounds the edges: of a rectangle in pixels, or of one in the coordinates of such a texture.
  static OrvanEngine::Rect MakePixelPerfect(OrvanEngine::Rect rect);
  static OrvanEngine::Rect MakePixelPerfect(OrvanEngine::Rect rect, int width, int height);

  /// Moves a position by half a pixel on the platforms whose pixel centres lie on whole numbers;
  /// with a scale, only along the axes where that is even.
  static OrvanEngine::Vector3 ApplyHalfPixelOffset(OrvanEngine::Vector3 pos);
  static OrvanEngine::Vector3 ApplyHalfPixelOffset(OrvanEngine::Vector3 pos,
                                                   OrvanEngine::Vector3 scale);

  /// The offset that moves a rectangle into an area or, where it is the larger, over all of it.
  static OrvanEngine::Vector2 ConstrainRect(OrvanEngine::Vector2 minRect,
                                            OrvanEngine::Vector2 maxRect,
                                            OrvanEngine::Vector2 minArea,
                                            OrvanEngine::Vector2 maxArea);

  /// Component by component.
  static OrvanEngine::Rect RectMinus(OrvanEngine::Rect a, OrvanEngine::Rect b);
  static OrvanEngine::Rect RectAdd(OrvanEngine::Rect a, OrvanEngine::Rect b);

  /// The box around the active widgets on and below the transform, in the world. Without any, it is
  /// the transform's position.
  static OrvanEngine::Bounds CalculateAbsoluteWidgetBounds(const OrvanEngine::Transform& trans);

  /// The box around the widgets on and below `child`, in the space of `root`; zero without any.
  /// The short form takes the active ones, textures included, in the transform's own space.
  static OrvanEngine::Bounds CalculateRelativeWidgetBounds(const OrvanEngine::Transform& root,
                                                           const OrvanEngine::Transform& child,
                                                           bool includeInActive,
                                                           bool includeTexture);
  static OrvanEngine::Bounds CalculateRelativeWidgetBounds(const OrvanEngine::Transform& trans);

  /// The same without textures. The flag includes the inactive widgets.
  static OrvanEngine::Bounds GetBoundsIngnoreTexture(const OrvanEngine::Transform& trans,
                                                     bool includeActive);
  static OrvanEngine::Bounds GetBoundsIngnoreTexture(const OrvanEngine::Transform& rootTrans,
                                                     const OrvanEngine::Transform& trans,
                                                     bool includeActive);

  /// The intersection of two ranges of the form (centre x, centre y, height, width); all zero when
  /// they are apart.
  static OrvanEngine::Vector4 OccurClipRange(OrvanEngine::Vector4 first,
                                             OrvanEngine::Vector4 second);

  /// A list of the lower and the upper corner of the intersection, or null. See Intersect.
  static Any ClipRectangle(OrvanEngine::Vector3 vmin0, OrvanEngine::Vector3 vmax0,
                           OrvanEngine::Vector3 vmin1, OrvanEngine::Vector3 vmax1);

  /// Springs move in steps of a millisecond, so that they feel the same at any frame rate. In each
  /// step they cover `strength` thousandths of the way that is left.
  static float SpringLerp(float strength, float deltaTime);
  static float SpringLerp(float from, float to, float strength, float deltaTime);
  static OrvanEngine::Vector2 SpringLerp(OrvanEngine::Vector2 from, OrvanEngine::Vector2 to,
                                         float strength, float deltaTime);
  static OrvanEngine::Vector3 SpringLerp(OrvanEngine::Vector3 from, OrvanEngine::Vector3 to,
                                         float strength, float deltaTime);
  static OrvanEngine::Quaternion SpringLerp(OrvanEngine::Quaternion from,
                                            OrvanEngine::Quaternion to, float strength,
                                            float deltaTime);

  /// Slows a velocity, in units for a sixtieth of a second, and returns the way that it went.
  static OrvanEngine::Vector3 SpringDampen(OrvanEngine::Vector3& velocity, float strength,
                                           float deltaTime);
  static float SpringDampen(float& velocity, float strength, float deltaTime);

  SK_HOST_SECTION;

  /// The intersection of two rectangles given by their corners. Those that touch have one.
  static std::optional<OrvanEngine::Rect> Intersect(OrvanEngine::Vector2 min0,
                                                    OrvanEngine::Vector2 max0,
                                                    OrvanEngine::Vector2 min1,
                                                    OrvanEngine::Vector2 max1);

  /// Whether ApplyHalfPixelOffset changes anything on this platform.
  static bool NeedsHalfPixelOffset();
};

}  // namespace client
