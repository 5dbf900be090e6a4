#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "animation/looks/mat_state.h"
#include "base/object_heap.h"
#include "base/text.h"

namespace client {

class AnimationCallback;
class IShowHideRenderer;

/// The stack of material looks on one unit: a flash when hit, a grey while fallen, a silhouette.
/// Looks stack in the order pushed, the newest on top; taking one out of the middle peels those
/// above it off, takes it off and lays them on again, so every look still finds the shader that
/// was beneath it. See MatState and MaterialParameter.
///
/// The unit's animation component makes it, starts it, steps it after its machine and clears it;
/// the avatar forwards the scripts' requests. Looks are loaded once per path. A state, once made
/// for an asset, is kept and made new at each push, so a unit that is struck again and again
/// allocates nothing after the first time. A crowd's frame walks every stack, so the stack and its
/// states live in the object heap. Main thread only.
class AvatarMaterialManager final : public base::InObjectHeap {
 public:
  explicit AvatarMaterialManager(AnimationCallback& animation);
  ~AvatarMaterialManager();
  AvatarMaterialManager(const AvatarMaterialManager&) = delete;
  AvatarMaterialManager& operator=(const AvatarMaterialManager&) = delete;

  /// Collects the skinned renderers of the render nodes and flattens their materials.
  void DoStart();
  /// Counts the looks down, newest first; the first that runs out comes off, and the countdown
  /// stops there for this frame.
  void DoUpdate();

  /// Loads the look at the path, unless it has, and pushes it; a permanent one never runs out.
  /// A path that gives no look logs a warning, and is tried again at the next request.
  void ChangeMaterial(const std::string& matParaPath, bool permannet);
  void ChangeMaterialBack(const std::string& matParaPath);

  /// Takes the asset's look off first, if it is on.
  void PushState(const Ref<MaterialParameterAsset>& mparaAsset, bool permanent);
  /// The topmost look of the asset comes off. When none is on, the unit goes back to the combined
  /// mesh, although other looks may be on.
  void RemoveState(const Ref<MaterialParameterAsset>& mparaAsset);
  /// Every look comes off, newest first; the unit goes back to the combined mesh, the loaded
  /// looks are forgotten and so are the renderers.
  void ClearState();

  void SetShaderPassEnabled(const std::string& pass, bool enabled);
  void ShowOrHide(bool flag);

  MatShaderGroup* affectMats() const { return affectMats_.get(); }
  std::span<MatState* const> states() const { return states_; }
  /// The look pushed last, which stays after it comes off; null before the first push.
  MatState* currState() const { return currState_; }

  bool NoRenderNode = false;  ///< Carried from the animation component, and not read.

 private:
  Ref<MaterialParameterAsset> Load(const std::string& path);
  MatState& StateFor(const Ref<MaterialParameterAsset>& asset, bool permanent);
  void RemoveAt(std::size_t index);
  void ShowCombined(bool isShow);

  Handle<AnimationCallback> anim;
  IShowHideRenderer* iShowHide = nullptr;             // A component of the model's object, or null.
  Handle<OrvanEngine::Component> iShowHideComponent;  // Tells whether that one still exists.
  std::unique_ptr<MatShaderGroup> affectMats_;
  base::ObjectHeapVector<MatState*> states_;  // Bottom first.
  MatState* currState_ = nullptr;
  base::ObjectHeapVector<std::unique_ptr<MatState>>
      made_;  // Every state made, by asset, for reuse.
  base::TextMap<Ref<MaterialParameterAsset>> parametAssetDic;
  std::vector<Handle<OrvanEngine::Renderer>> rdrList;
};

}  // namespace client
