#pragma once

#include <memory>
#include <vector>

#include "animation/looks/material_parameter.h"
#include "base/object_heap.h"
#include "platform/engine/render/renderer.h"

namespace client {

/// Every material of some renderers, flattened: renderer by renderer, each in slot order. They are
/// the renderers' own instances, with the shaders that they had when the group was made.
class MatShaderGroup {
 public:
  explicit MatShaderGroup(const std::vector<Handle<OrvanEngine::Renderer>>& rdrList);

  std::vector<Ref<OrvanEngine::Material>> mats;
  std::vector<Ref<OrvanEngine::Shader>> shaders;  ///< None for a missing material.
  int size = 0;
};

/// One look on a group, with the time it has left. It remembers, at each Apply, the shader that
/// each material had just before, and Restore gives back exactly that one.
///
/// Whoever holds a stack of states restores those above a state before restoring it, and applies
/// them again after, so that each state's shaders stay the ones beneath it.
///
/// A crowd's frame counts every state down, so states live in the object heap.
class MatState final : public base::InObjectHeap {
 public:
  static constexpr float kPermanent = 1e30f;

  /// The group must outlive the state.
  MatState(const MatShaderGroup& _group, Ref<MaterialParameterAsset> _mparaAsset, bool permanent);

  /// Starts the countdown afresh, as a new state of the same asset would: for a stack that keeps
  /// its states to push them again.
  void Renew(bool permanent);

  void Apply();
  void Restore();
  void RestoreColor();
  /// Counts the frame's time off.
  void Update();

  const MatShaderGroup* group;
  std::unique_ptr<MaterialParameter> mpara;  ///< None for an asset of no known kind.
  Ref<MaterialParameterAsset> mparaAsset;
  std::vector<Ref<OrvanEngine::Shader>> shaders;
  float duration = 0;  ///< Seconds left; kPermanent never runs out.
  float insertTime = 0;
  int prio = 1;
};

}  // namespace client
