/*
 * Shrinks and shifts scene objects when the screen is not wider than the design. Both tools take
 * their factor from Narrowing, and without a factor they leave the objects alone.
 */
#include "ui/screen/scene_change_tools.h"

#include <optional>

#include "platform/engine/render/screen.h"
#include "ui/screen/ui_root.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// How far objects sink, in scene units, for each design height that the screen is taller.
constexpr float kDropPerHeight = 3.435f;

std::optional<float> Narrowing() {
  const Handle<UIRoot> root = UIRoot::mSelf;
  if (!root || root->ManualWidth < 1 || root->ManualHeight < 1) return std::nullopt;
  if (root->IsScreenWiderThanDesign()) return std::nullopt;
  const float aspect = static_cast<float>(Screen::get_width()) / Screen::get_height();
  // A design of 1280x720 on a 1024x768 screen gives 0.75.
  return aspect * root->ManualHeight / root->ManualWidth;
}

void ScaleToScreen(const std::vector<Handle<GameObject>>& objects) {
  const std::optional<float> factor = Narrowing();
  if (!factor) return;
  for (const Handle<GameObject> object : objects) {
    // Replaces the object's scale instead of multiplying it, so repeated calls do not add up.
    if (object) object->transform().set_localScale(Vector3::get_one() * *factor);
  }
}

}  // namespace

void UISceneChangeTool::ChangeSize() { ScaleToScreen(gameObj); }

float UISceneChangeTool::GetChangeSizeValue() const { return Narrowing().value_or(1); }

void UISceneChangePosTool::Awake() {
  if (pos.empty()) {
    for (const Handle<GameObject> object : gameObj) {
      // An empty entry still takes a place, so that both lists keep matching indexes.
      pos.push_back(object ? object->transform().get_localPosition() : Vector3());
    }
  }
  Init();
}

void UISceneChangePosTool::Init() {
  const std::optional<float> factor = Narrowing();
  if (!factor) return;
  // A factor of 0.75 gives a drop of about 1.145, so a y of 2 ends near 0.64.
  const float drop = (1 / *factor - 1) * kDropPerHeight;
  for (std::size_t i = 0; i < gameObj.size() && i < pos.size(); ++i) {
    if (!gameObj[i]) continue;
    Transform& transform = gameObj[i]->transform();
    // Computed from the recorded position, so another Init gives the same place on the same
    // screen.
    transform.set_localPosition(
        {*factor * pos[i].x, *factor * (pos[i].y - drop), transform.get_localPosition().z});
  }
}

void UISceneChangePosTool::ChangeSize() { ScaleToScreen(gameObj); }

}  // namespace client
