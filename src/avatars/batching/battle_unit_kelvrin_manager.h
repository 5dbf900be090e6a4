#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class SkinnedMeshCombiner;
}

namespace client {

/// Merges the skinned renderers of batched units, per material name, into combined meshes (the
/// buckets) of fewer than 65535 vertices each, so that a crowd draws in a few calls.
///
/// Requests only queue. Once a frame, after all updates, the manager merges what waits, then
/// removes, shows and hides what was asked, and rebuilds each changed bucket once. Of a show and a
/// hide asked for one object in a frame the later holds, so a model recycled and taken again in
/// one frame is shown. Requests for objects that are not merged by their pass are dropped.
/// Buckets live as long as the manager, also when empty. A renderer of 65535 vertices or more
/// never fits one and keeps drawing itself.
///
/// Materials of equal names share buckets, drawn with the material of the bucket's first unit.
/// The manager is a root object of the scene: a scene change ends it, and the next request makes a
/// new one. Main thread only; a steady frame allocates nothing.
class BattleUnitKelvrinManager : public OrvanEngine::ScriptComponent {
 public:
  using GameObject = OrvanEngine::GameObject;

  enum class OperationType : std::int32_t { Add = 0, Delete = 1, Show = 2, Hide = 3 };

  /// The live manager, made with its object "BattleUnitKelvrinManager" when there is none.
  static Handle<BattleUnitKelvrinManager> get_Instance();

  bool IsDestroy = false;  ///< Set as the manager is destroyed.

  /// Queues the object for merging with its skinned renderer's material; one without is ignored.
  void BatchMesh(Handle<GameObject> object);
  void BatchMeshs(const std::vector<Handle<GameObject>>& objects);
  void UnBatchMesh(Handle<GameObject> object);
  void UnBatchMeshs(const std::vector<Handle<GameObject>>& objects);
  void ShowMesh(Handle<GameObject> object);
  void ShowMeshs(const std::vector<Handle<GameObject>>& objects);
  void HideMesh(Handle<GameObject> object);
  void HideMeshs(const std::vector<Handle<GameObject>>& objects);

  /// Whether a bucket holds the object, or takes it at the next frame step.
  bool IsMerged(Handle<GameObject> object) const;

  /// The buckets of a material name, and the combined objects that draw them.
  int BucketCount(const std::string& materialName) const;
  std::vector<Handle<GameObject>> CombinedObjects() const;

  SK_HOST_SECTION;

  /// One bucket: a combiner and what it holds.
  struct KVItem {
    Handle<OrvanEngine::SkinnedMeshCombiner> KV;
    int VertexCount = 0;  ///< Raised by each merge, set from the mesh at each rebuild.
    bool IsNeedApply = false;
    bool IsApplyShowHide = false;

    /// Whether that many more vertices stay below 65535.
    bool IsEnoughVertexCount(int addVertexCount) const;
  };

  static constexpr int kMaxBucketVertices = 65535;

  ~BattleUnitKelvrinManager() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Objects = std::vector<Handle<GameObject>>;

  void LateUpdate() override;
  bool batchGameObject();
  void batchGameObject2(KVItem& item, int vertexCount);
  static void handleKVItemSort(std::vector<std::unique_ptr<KVItem>>& items);
  std::unique_ptr<KVItem> MakeKVItem(const Ref<OrvanEngine::Material>& material);
  bool operationGameObject(Objects& list, OperationType type);
  Objects& ScratchOf(KVItem* item);

  static inline Handle<BattleUnitKelvrinManager> instance_;

  std::map<std::string, std::vector<std::unique_ptr<KVItem>>> kvItemDictionary;
  /// Where a merged object went, by its handle's id, which outlasts the object.
  struct Target {
    KVItem* item = nullptr;
    int instance_id = 0;
  };
  static std::uint64_t KeyOf(const Handle<GameObject>& object);

  std::unordered_map<std::uint64_t, Target> gameObjectTargetKVItemDictionary;
  // By material identity, in the order the materials first came.
  std::vector<std::pair<Ref<OrvanEngine::Material>, Objects>> needBatchGameObjectDictionary;
  Objects needUnBatchGameObjectList;
  Objects needShowGameObjectList;
  Objects needHideGameObjectList;
  std::vector<std::pair<KVItem*, Objects>> noGCOperationGameObjectDictionary;
  Objects noGCGameObjectList;
  const Objects noGCEmptyGameObjects;  // The side of a show or hide mark that takes nothing.
  std::vector<int> noGCInstanceIds;
  std::vector<Ref<OrvanEngine::Material>> noGCMaterialList;
};

}  // namespace client
