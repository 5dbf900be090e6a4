/*
 * Converts colours, angles and rectangles for the UI, and moves values along springs. Nothing is
 * kept between calls; the dampening functions write back only the velocity that the caller passes
 * in. The clip functions both rest on Intersect, and pixel rounding of texture coordinates goes
 * through ConvertToPixels and back. The springs share SpringSteps, which turns a time into whole
 * milliseconds, so the result follows from the number of steps and no loop is needed.
 */
#include "ui/common/vexa_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/text.h"
#include "platform/engine/scene/application.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kWindowsPlayer = 2;
constexpr int kWindowsEditor = 7;

constexpr double kSpringStep = 0.001;  // Seconds.
// Velocities count for a sixtieth of a second, so a millisecond covers 60 * 0.001 = 0.06 of one.
constexpr double kTravelPerStep = 0.06;

// Parts of a millisecond are rounded: 0.0167 s makes 17 steps, and 0.0004 s makes none, which
// callers must handle.
int SpringSteps(float seconds) { return Mathf::RoundToInt(seconds * 1000); }

/// What some steps of dampening make of a velocity of 1.
struct Dampening {
  // The defaults describe no steps at all: nothing travelled, and the velocity as it was.
  float travel = 0;
  float velocity = 1;
};

Dampening Dampen(float strength, float seconds) {
  const int steps = SpringSteps(seconds);
  if (steps < 1) return {};
  const double loss = strength * kSpringStep;
  const double left = std::pow(1 - loss, steps);
  // The steps form the series 1 + q + q² and so on, with q = 1 - loss, which sums to (1 - left) /
  // loss. For strength 9 and 2 ms, loss is 0.009, left is 0.982081 and the sum is 1.991, that is 1
  // + 0.991. A loss too small to change 1 would give 0, or 0 / 0, so there the sum is the number
  // of steps.
  const double sum = 1 - loss == 1 ? steps : (1 - left) / loss;
  return {static_cast<float>(sum * kTravelPerStep), static_cast<float>(left)};
}

float ConstrainAxis(float min, float max, float area_min, float area_max) {
  // A rectangle longer than the area widens the area by the excess on both sides, so that it need
  // only cover it. For 30..150 in 0..100 the excess is 20, the area becomes -20..120, and the
  // offset of -30 leads to 0..120.
  const float excess = std::max((max - min) - (area_max - area_min), 0.0f);
  area_min -= excess;
  area_max += excess;
  return (min < area_min ? area_min - min : 0) - (max > area_max ? max - area_max : 0);
}

/// The second and the third of four numbers in ascending order.
std::pair<float, float> MiddleTwo(float a, float b, float c, float d) {
  // The smallest and the largest drop out here: 0, 10, 4 and 20 leave max(0, 4) = 4 and min(10,
  // 20) = 10.
  const float greater_min = std::max(std::min(a, b), std::min(c, d));
  const float lesser_max = std::min(std::max(a, b), std::max(c, d));
  // std::minmax returns references to the two locals; the return type copies their values before
  // they go.
  return std::minmax(greater_min, lesser_max);
}

// Negative numbers work too: -3 % 2 is -1, which is not 0.
bool RoundsToEven(float value) { return Mathf::RoundToInt(value) % 2 == 0; }

}  // namespace

int VEXAMath::HexToDecimal(char32_t ch) {
  if (ch >= '0' && ch <= '9') return static_cast<int>(ch - '0');
  if (ch >= 'a' && ch <= 'f') return static_cast<int>(ch - 'a') + 10;
  if (ch >= 'A' && ch <= 'F') return static_cast<int>(ch - 'A') + 10;
  return 15;
}

std::string VEXAMath::DecimalToHex(int num) { return fmt::format("{:06X}", num & 0xFFFFFF); }

int VEXAMath::ColorToInt(Color c) {
  const auto byte = [](float channel) {
    // A channel above 1 spills into the next byte: a green of 2 gives 510, or 0x1FE, whose top bit
    // lands in red's byte.
    return static_cast<std::uint32_t>(Mathf::RoundToInt(channel * 255));
  };
  return static_cast<int>(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
}

Color VEXAMath::IntToColor(int val) {
  const auto channel = [val](int shift) {
    // The mask removes the sign bits that shifting a negative value brings in, so a top byte of
    // 0xFF reads as 255 and not as -1.
    return static_cast<float>(val >> shift & 0xFF) * (1.0f / 255);
  };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Color VEXAMath::HexToColor(std::uint32_t val) { return IntToColor(static_cast<int>(val)); }

std::string VEXAMath::FillingColorString(std::string_view colorStr) {
  std::u32string digits = base::ToUtf32(colorStr);
  std::erase(digits, U'#');
  if (digits.size() == 3 || digits.size() == 4) {
    // Each insertion leaves a digit and its copy at i and i + 1, so a step of 2 lands on the next
    // single digit. F80 becomes FF8800, and then gets its alpha below.
    for (std::size_t i = 0; i < digits.size(); i += 2) digits.insert(i, 1, digits[i]);
  }
  if (digits.size() == 6) digits += U"FF";
  return digits.size() == 8 ? base::ToUtf8(digits) : "FFFFFFFF";
}

Color VEXAMath::StringToColor(std::string_view colorStr) {
  const std::string filled = FillingColorString(colorStr);
  const std::string_view digits = base::Trim(filled);
  const char* const end = digits.data() + digits.size();
  std::uint32_t packed = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, packed, 16);
  // from_chars reports no error when it stops at a bad character after good digits, so the end
  // must be checked as well.
  if (error != std::errc() || stop != end) base::Fail("\"{}\" is not a colour", colorStr);
  return HexToColor(packed);
}

std::string VEXAMath::IntToBinary(int val, int bits) {
  std::string text;
  for (int bit = std::clamp(bits, 0, 32) - 1; bit >= 0; --bit) {
    // The test precedes the digit, so 5 in 8 bits gives " 00000101", with a leading space.
    if (bit == 7 || bit == 15 || bit == 23) text += ' ';
    text += (val >> bit & 1) != 0 ? '1' : '0';
  }
  return text;
}

float VEXAMath::WrapAngle(float angle) {
  if (!std::isfinite(angle)) return 0;
  // fmod keeps the sign and stays within a full turn, so one correction is enough: 270 becomes
  // -90, and -270 becomes 90.
  angle = std::fmod(angle, 360.0f);
  return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

float VEXAMath::RotateTowards(float from, float to, float maxAngle) {
  // Wrapping the difference picks the shorter way: from 350 to 10 is a turn of 20. The result
  // itself is not wrapped, so it can reach 370.
  const float turn = WrapAngle(to - from);
  return from + (std::abs(turn) > maxAngle ? maxAngle * Mathf::Sign(turn) : turn);
}

int VEXAMath::RepeatIndex(int val, int max) {
  if (max < 1) return 0;
  // The remainder takes the sign of `val`: -1 % 5 is -1, which the next line lifts to 4.
  const int rest = val % max;
  return rest < 0 ? rest + max : rest;
}

Rect VEXAMath::ConvertToTexCoords(Rect rect, int width, int height) {
  if (width == 0 || height == 0) return rect;
  // Flipping y swaps the edges, so the old yMax yields the new yMin: pixels 10..30 of 100 become
  // 0.7..0.9.
  return Rect::MinMaxRect(rect.get_xMin() / width, 1 - rect.get_yMax() / height,
                          rect.get_xMax() / width, 1 - rect.get_yMin() / height);
}

Rect VEXAMath::ConvertToPixels(Rect rect, int width, int height, bool round) {
  const Rect pixels = Rect::MinMaxRect(rect.get_xMin() * width, (1 - rect.get_yMax()) * height,
                                       rect.get_xMax() * width, (1 - rect.get_yMin()) * height);
  return round ? MakePixelPerfect(pixels) : pixels;
}

Rect VEXAMath::MakePixelPerfect(Rect rect) {
  return Rect::MinMaxRect(Mathf::Round(rect.get_xMin()), Mathf::Round(rect.get_yMin()),
                          Mathf::Round(rect.get_xMax()), Mathf::Round(rect.get_yMax()));
}

Rect VEXAMath::MakePixelPerfect(Rect rect, int width, int height) {
  return ConvertToTexCoords(ConvertToPixels(rect, width, height, true), width, height);
}

bool VEXAMath::NeedsHalfPixelOffset() {
  const int platform = static_cast<int>(Application::get_platform());
  return platform == kWindowsPlayer || platform == kWindowsEditor;
}

// A scale of zero counts as even, so both axes move.
Vector3 VEXAMath::ApplyHalfPixelOffset(Vector3 pos) { return ApplyHalfPixelOffset(pos, {}); }

Vector3 VEXAMath::ApplyHalfPixelOffset(Vector3 pos, Vector3 scale) {
  if (!NeedsHalfPixelOffset()) return pos;
  return pos + Vector3(RoundsToEven(scale.x) ? -0.5f : 0, RoundsToEven(scale.y) ? 0.5f : 0);
}

Vector2 VEXAMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea,
                                Vector2 maxArea) {
  return {ConstrainAxis(minRect.x, maxRect.x, minArea.x, maxArea.x),
          ConstrainAxis(minRect.y, maxRect.y, minArea.y, maxArea.y)};
}

Rect VEXAMath::RectMinus(Rect a, Rect b) {
  return {a.x - b.x, a.y - b.y, a.width - b.width, a.height - b.height};
}

Rect VEXAMath::RectAdd(Rect a, Rect b) {
  return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

std::optional<Rect> VEXAMath::Intersect(Vector2 min0, Vector2 max0, Vector2 min1, Vector2 max1) {
  // This test must come first, because MiddleTwo would turn a gap into a rectangle: 0..1 and 5..6
  // would give 1..5.
  if (min1.y > max0.y || min0.y > max1.y || min1.x > max0.x || min0.x > max1.x) return std::nullopt;
  const auto [left, right] = MiddleTwo(min0.x, max0.x, min1.x, max1.x);
  const auto [bottom, top] = MiddleTwo(min0.y, max0.y, min1.y, max1.y);
  return Rect::MinMaxRect(left, bottom, right, top);
}

Vector4 VEXAMath::OccurClipRange(Vector4 first, Vector4 second) {
  const auto corner = [](Vector4 range, float side) {
    return Vector2(range.x + side * range.w / 2, range.y + side * range.z / 2);
  };
  const std::optional<Rect> common =
      Intersect(corner(first, -1), corner(first, 1), corner(second, -1), corner(second, 1));
  if (!common) return {};
  // Height comes before width, as in the inputs, so the result can be clipped again.
  return {common->get_center().x, common->get_center().y, common->height, common->width};
}

Any VEXAMath::ClipRectangle(Vector3 vmin0, Vector3 vmax0, Vector3 vmin1, Vector3 vmax1) {
  const std::optional<Rect> common = Intersect(vmin0, vmax0, vmin1, vmax1);
  if (!common) return nullptr;
  return std::vector<Vector3>{{common->x, common->y}, {common->get_xMax(), common->get_yMax()}};
}

// The steps are summed in closed form, so a long pause costs no more than a short one.
float VEXAMath::SpringLerp(float strength, float deltaTime) {
  const int steps = SpringSteps(deltaTime);
  if (steps < 1) return 0;
  // Each step leaves 1 - share of the way, so the powers multiply up: strength 10 for 0.1 s gives
  // 1 - 0.99^100, about 0.63. The clamp keeps a strength above 1000 from overshooting the target.
  return static_cast<float>(1 - std::pow(1 - std::clamp(strength * kSpringStep, 0.0, 1.0), steps));
}

float VEXAMath::SpringLerp(float from, float to, float strength, float deltaTime) {
  return Mathf::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector2 VEXAMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
  return Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 VEXAMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
  return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Quaternion VEXAMath::SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
  return Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 VEXAMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  const Dampening dampening = Dampen(strength, deltaTime);
  // std::exchange stores the slowed velocity but returns the earlier one, which is what `travel`
  // has to be scaled by.
  return std::exchange(velocity, velocity * dampening.velocity) * dampening.travel;
}

float VEXAMath::SpringDampen(float& velocity, float strength, float deltaTime) {
  const Dampening dampening = Dampen(strength, deltaTime);
  return std::exchange(velocity, velocity * dampening.velocity) * dampening.travel;
}

}  // namespace client
