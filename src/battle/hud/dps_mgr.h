#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"
#include "script-host/support/singleton.h"

namespace OrvanEngine {
class GameObject;
}

namespace client {

class UILabel;
class UISprite;

/// A marker handed out by AddHurtCurve. (The curve animations own the name CurveInfo.)
struct SK_VALUE DpsCurveInfo {
  int curveType = 0;
  Handle<UISprite> sprite;
};

/// The damage chart of the result screen: the scripts store a y value for each point index, then
/// ask for the line segments between the points, for value labels under them, or for markers.
///
/// Point i stands at x = `positionX` / xRatio x i and y(i) / yRatio, where y(i) is the stored
/// value, or 0. Segments are thin sprites from the segment template, rotated and stretched from
/// one point to the next, each named after the value it stands for.
class DpsMgr : public Singleton<DpsMgr> {
 public:
  static constexpr double kMillionStep = 4000000;  ///< Where the damage text starts a new block.

  SK_TRANSIENT std::map<int, std::vector<Handle<UISprite>>> mObjPool;
  SK_TRANSIENT std::map<int, std::vector<Handle<UILabel>>> mLabelPool;
  SK_TRANSIENT std::map<int, float> mPositionYPool;
  SK_TRANSIENT std::vector<DpsCurveInfo> mUsedPool;
  Ref<OrvanEngine::GameObject> prefabObj;
  Ref<OrvanEngine::GameObject> prefabLableObj;
  Handle<OrvanEngine::GameObject> parent;  ///< Where new markers go.
  float positionX = 10;
  int multCount = 0;  ///< Blocks of four million that the damage text has passed.

  void SetPositionY(int key, float value) { mPositionYPool[key] = value; }
  /// Of the segment from point `index` to the next, in degrees; 0 from `maxIndex` on.
  double GetLineAngleZ(int index, int xRatio, int maxIndex, float yRatio) const;
  double GetLineWidth(int index, int xRatio, int maxIndex, float yRatio) const;
  /// The middle of the segment's two y values, before the y ratio.
  double GetLinePosY(int index, int maxIndex) const;
  double GetLineCount(int index, int maxIndex) const;
  std::string SetNewCountString(double yCount, double yNextCount);
  static std::string GetNewLineCount(double yCount);

  /// Replaces what is under `parent` by the segments between points 1 to `maxCount`.
  void AddCurveLine(int type, const std::string& prefabPath, int maxCount,
                    Handle<OrvanEngine::GameObject> parent, int xRatio, float yRatio,
                    OrvanEngine::Color color);
  /// Replaces what is under `parent` by value labels at points 1 to `maxCount` - 1, for types up
  /// to 1.
  void AddCurveLable(int type, const std::string& prefabPath, int maxCount,
                     Handle<OrvanEngine::GameObject> parent, int xRatio, float yRatio);
  /// Shows a marker `fontSize` wide and high at `pos`. The other parameters are the scripts' own.
  void AddHurtCurve(OrvanEngine::Vector3 pos, int fontSize, OrvanEngine::Color color,
                    const std::string& str, const std::string& prefabPath,
                    OrvanEngine::Vector3 from, OrvanEngine::Vector3 to, float althaTime,
                    float percent);
  /// Forgets segments, labels, markers and the segment template; keeps the y values.
  void Clear();
  void Update() {}

 private:
  static constexpr int kMarkerType = 2;

  float YOf(int index) const;
  float XOf(int index, int xRatio) const;
  std::string SegmentName(int type, int round, double yCount, double yNextCount);
  Handle<UISprite> TakeMarker();
};

}  // namespace client
