/*
 * Collects requests during a frame and carries them out together in LateUpdate. Waiting objects
 * are packed into buckets by material name, and each merged object is recorded under its handle's
 * id with a pointer to its bucket. Removing, showing and hiding use that record to find the
 * bucket, so they act only on objects already merged. These passes just change sources and set
 * flags on the buckets; a final loop then rebuilds or updates the flagged ones.
 */
#include "avatars/batching/battle_unit_kelvrin_manager.h"

#include <algorithm>

#include "platform/engine/render/skinned_mesh_combiner.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Both capacities are starting reservations, not limits; the lists may grow past them.
constexpr std::size_t kQueueCapacity = 10;
constexpr std::size_t kMaterialCapacity = 4;

// A missing object, renderer or mesh counts as zero vertices, so callers must test for a missing
// object separately.
int VertexCountOf(const Handle<GameObject>& object) {
  const auto renderer = object ? object->GetComponent<SkinnedMeshRenderer>() : nullptr;
  const Ref<Mesh> mesh = renderer ? renderer->get_sharedMesh() : nullptr;
  return mesh ? mesh->get_vertexCount() : 0;
}

void Erase(std::vector<Handle<GameObject>>& list, const Handle<GameObject>& object) {
  // Compares ids, not objects, because an id can still be matched after its object is gone.
  std::erase_if(list, [&](const Handle<GameObject>& queued) { return queued.id() == object.id(); });
}

}  // namespace

bool BattleUnitKelvrinManager::KVItem::IsEnoughVertexCount(int addVertexCount) const {
  // The limit itself is excluded: with 65000 held, 534 more fit (65534), but 535 do not (65535).
  return VertexCount + addVertexCount < kMaxBucketVertices;
}

Handle<BattleUnitKelvrinManager> BattleUnitKelvrinManager::get_Instance() {
  if (!instance_) {
    instance_ =
        GameObject::New("BattleUnitKelvrinManager")->AddComponent<BattleUnitKelvrinManager>();
  }
  return instance_;
}

BattleUnitKelvrinManager::~BattleUnitKelvrinManager() = default;

std::uint64_t BattleUnitKelvrinManager::KeyOf(const Handle<GameObject>& object) {
  const base::ObjectId id = object.id();
  // The slot fills the upper 32 bits and the generation the lower, so ids differing in either part
  // get different keys.
  return (std::uint64_t{id.slot} << 32) | id.generation;
}

void BattleUnitKelvrinManager::Awake() {
  needBatchGameObjectDictionary.reserve(kQueueCapacity);
  needUnBatchGameObjectList.reserve(kQueueCapacity);
  needShowGameObjectList.reserve(kQueueCapacity);
  needHideGameObjectList.reserve(kQueueCapacity);
  noGCMaterialList.reserve(kMaterialCapacity);
}

void BattleUnitKelvrinManager::OnDestroy() {
  IsDestroy = true;
  // Clears the shared handle only if it still refers to this manager, so the end of another
  // instance cannot drop the live one.
  if (instance_ == this) instance_ = nullptr;
}

void BattleUnitKelvrinManager::BatchMesh(Handle<GameObject> object) {
  const auto renderer = object ? object->GetComponent<SkinnedMeshRenderer>() : nullptr;
  if (!renderer) return;
  const Ref<Material> material = renderer->get_sharedMaterial();
  // Waiting objects are grouped by material identity; different materials with one name come
  // together only later, in batchGameObject.
  auto waiting = std::ranges::find_if(needBatchGameObjectDictionary,
                                      [&](const auto& entry) { return entry.first == material; });
  if (waiting == needBatchGameObjectDictionary.end()) {
    needBatchGameObjectDictionary.emplace_back(material, Objects{}).second.reserve(kQueueCapacity);
    waiting = std::prev(needBatchGameObjectDictionary.end());
  }
  waiting->second.push_back(object);
}

void BattleUnitKelvrinManager::BatchMeshs(const std::vector<Handle<GameObject>>& objects) {
  for (const Handle<GameObject>& object : objects) BatchMesh(object);
}

void BattleUnitKelvrinManager::UnBatchMesh(Handle<GameObject> object) {
  // A pending merge request is not withdrawn. An object batched and unbatched in one frame is
  // merged first and then removed, before the rebuild.
  needUnBatchGameObjectList.push_back(object);
}

void BattleUnitKelvrinManager::UnBatchMeshs(const std::vector<Handle<GameObject>>& objects) {
  for (const Handle<GameObject>& object : objects) UnBatchMesh(object);
}

// A show cancels a hide queued earlier in the frame, and the other way round: the later request
// is the unit's state at the end of the frame.
void BattleUnitKelvrinManager::ShowMesh(Handle<GameObject> object) {
  Erase(needHideGameObjectList, object);
  needShowGameObjectList.push_back(object);
}

void BattleUnitKelvrinManager::ShowMeshs(const std::vector<Handle<GameObject>>& objects) {
  for (const Handle<GameObject>& object : objects) ShowMesh(object);
}

void BattleUnitKelvrinManager::HideMesh(Handle<GameObject> object) {
  Erase(needShowGameObjectList, object);
  needHideGameObjectList.push_back(object);
}

void BattleUnitKelvrinManager::HideMeshs(const std::vector<Handle<GameObject>>& objects) {
  for (const Handle<GameObject>& object : objects) HideMesh(object);
}

bool BattleUnitKelvrinManager::IsMerged(Handle<GameObject> object) const {
  if (gameObjectTargetKVItemDictionary.contains(KeyOf(object))) return true;
  // An oversized object may be waiting as well, but the merge pass will skip it, so it must not
  // count as merged.
  if (VertexCountOf(object) >= kMaxBucketVertices) return false;
  return std::ranges::any_of(needBatchGameObjectDictionary, [&](const auto& entry) {
    return std::ranges::any_of(entry.second, [&](const Handle<GameObject>& waiting) {
      return waiting.id() == object.id();
    });
  });
}

int BattleUnitKelvrinManager::BucketCount(const std::string& materialName) const {
  // Uses find rather than indexing, so a query adds no empty entry for an unknown name.
  const auto found = kvItemDictionary.find(materialName);
  return found == kvItemDictionary.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<Handle<GameObject>> BattleUnitKelvrinManager::CombinedObjects() const {
  std::vector<Handle<GameObject>> objects;
  for (const auto& [name, items] : kvItemDictionary) {
    for (const auto& item : items) {
      if (item->KV) objects.push_back(item->KV->get_combinedObject());
    }
  }
  return objects;
}

void BattleUnitKelvrinManager::LateUpdate() {
  // Merging goes first, so that a removal, show or hide asked for in the same frame finds the
  // object in its bucket. In the later steps the call stands left of `|| changed`; the other way
  // round, an earlier change would skip it.
  bool changed = !needBatchGameObjectDictionary.empty() && batchGameObject();
  if (!needUnBatchGameObjectList.empty()) {
    changed = operationGameObject(needUnBatchGameObjectList, OperationType::Delete) || changed;
  }
  if (!needShowGameObjectList.empty()) {
    changed = operationGameObject(needShowGameObjectList, OperationType::Show) || changed;
  }
  if (!needHideGameObjectList.empty()) {
    changed = operationGameObject(needHideGameObjectList, OperationType::Hide) || changed;
  }
  if (!changed) return;
  for (auto& [name, items] : kvItemDictionary) {
    for (const auto& item : items) {
      if (!item->KV) continue;
      // Rebuilding comes before the visibility step, so show and hide marks are applied to the new
      // mesh.
      if (item->IsNeedApply) {
        item->KV->Apply();
        item->IsNeedApply = false;
        // Removals do not lower VertexCount themselves; taking it from the rebuilt mesh makes
        // their room available to later merges.
        item->VertexCount = item->KV->get_targetRenderer()->get_sharedMesh()->get_vertexCount();
      }
      if (item->IsApplyShowHide) {
        item->KV->ApplyShowHide();
        item->IsApplyShowHide = false;
      }
    }
  }
}

// Packs waiting objects into the last bucket and opens a new one when needed. Say it holds 60000,
// and 3000 and 4000 wait: the first fits, the second would make 67000, so the group of one is
// merged. The second is tried again against 63000, fails with an empty group, and goes into a new
// bucket. An object below the limit always fits an empty bucket, so the loop ends.
bool BattleUnitKelvrinManager::batchGameObject() {
  bool changed = false;
  for (auto& [material, waiting] : needBatchGameObjectDictionary) {
    if (waiting.empty()) continue;
    const std::string name = material ? material->get_name() : std::string();
    auto& items = kvItemDictionary[name];
    if (items.empty()) items.push_back(MakeKVItem(material));
    int running = 0;
    noGCGameObjectList.clear();
    // The list is sorted by falling vertex count, so the last bucket has the most room.
    KVItem* current = items.back().get();
    for (std::size_t index = 0; index < waiting.size();) {
      const Handle<GameObject>& object = waiting[index];
      const int n = VertexCountOf(object);
      if (n >= kMaxBucketVertices || !object) {
        ++index;  // No bucket can hold it: it keeps its own renderer.
      } else if (current->IsEnoughVertexCount(running + n)) {
        running += n;
        noGCGameObjectList.push_back(object);
        ++index;
      } else if (noGCGameObjectList.empty()) {
        items.push_back(MakeKVItem(material));
        current = items.back().get();
      } else {
        batchGameObject2(*current, running);
        running = 0;
        // Sorting moves the owning pointers, not the buckets, so `current` and the pointers in the
        // target records stay valid.
        handleKVItemSort(items);
        changed = true;
      }
    }
    if (!noGCGameObjectList.empty()) {
      batchGameObject2(*current, running);
      handleKVItemSort(items);
      changed = true;
    }
    // The material's entry and its capacity remain for reuse. The queue is therefore not empty in
    // later frames, and the check for an empty list above keeps them from counting as changes.
    waiting.clear();
  }
  return changed;
}

void BattleUnitKelvrinManager::batchGameObject2(KVItem& item, int vertexCount) {
  item.KV->AddSources(noGCGameObjectList);
  item.IsNeedApply = true;
  // Raised at once, ahead of the rebuild, so that further groups in this pass see the space
  // already taken.
  item.VertexCount += vertexCount;
  for (const Handle<GameObject>& object : noGCGameObjectList) {
    // The instance id is saved now because removal works by id and may run after the object has
    // been destroyed.
    gameObjectTargetKVItemDictionary.try_emplace(KeyOf(object),
                                                 Target{&item, object->GetInstanceID()});
  }
  noGCGameObjectList.clear();
}

void BattleUnitKelvrinManager::handleKVItemSort(std::vector<std::unique_ptr<KVItem>>& items) {
  std::ranges::sort(items,
                    [](const auto& x, const auto& y) { return x->VertexCount > y->VertexCount; });
}

std::unique_ptr<BattleUnitKelvrinManager::KVItem> BattleUnitKelvrinManager::MakeKVItem(
    const Ref<Material>& material) {
  const std::string name = material ? material->get_name() : std::string();
  const Handle<GameObject> holder = GameObject::New(name + "_Kelvrin");
  // Parenting the holder to the manager ties the bucket's object to the manager's lifetime.
  holder->transform().SetParent(get_transform(), false);
  auto item = std::make_unique<KVItem>();
  item->KV = holder->AddComponent<SkinnedMeshCombiner>();
  noGCMaterialList.clear();
  noGCMaterialList.push_back(material);
  item->KV->BuildCombinedObject(noGCMaterialList.front());
  return item;
}

// Finds or adds the scratch list of a bucket. Use the reference at once: a later call may grow the
// vector and invalidate it. Keying by pointer works because buckets are not erased while the
// manager lives.
BattleUnitKelvrinManager::Objects& BattleUnitKelvrinManager::ScratchOf(KVItem* item) {
  const auto found = std::ranges::find_if(noGCOperationGameObjectDictionary,
                                          [&](const auto& entry) { return entry.first == item; });
  if (found != noGCOperationGameObjectDictionary.end()) return found->second;
  return noGCOperationGameObjectDictionary.emplace_back(item, Objects{}).second;
}

// First sorts the requests by bucket, dropping objects without a record, then makes one combiner
// call per bucket. Scratch lists are emptied but kept, so those untouched this time are skipped.
// The result tells LateUpdate whether any bucket needs work.
bool BattleUnitKelvrinManager::operationGameObject(Objects& list, OperationType type) {
  for (const Handle<GameObject>& object : list) {
    const auto found = gameObjectTargetKVItemDictionary.find(KeyOf(object));
    if (found != gameObjectTargetKVItemDictionary.end()) {
      ScratchOf(found->second.item).push_back(object);
    }
  }
  list.clear();
  bool handled = false;
  for (auto& [item, objects] : noGCOperationGameObjectDictionary) {
    if (objects.empty()) continue;
    handled = true;
    switch (type) {
      case OperationType::Delete:
        noGCInstanceIds.clear();
        for (const Handle<GameObject>& object : objects) {
          const auto found = gameObjectTargetKVItemDictionary.find(KeyOf(object));
          if (found == gameObjectTargetKVItemDictionary.end()) continue;  // Queued twice.
          noGCInstanceIds.push_back(found->second.instance_id);
          gameObjectTargetKVItemDictionary.erase(found);
        }
        if (item->KV) item->KV->DeleteSources(noGCInstanceIds);
        item->IsNeedApply = true;
        break;
      case OperationType::Show:
        if (item->KV) item->KV->MarkShown(objects, noGCEmptyGameObjects);
        item->IsApplyShowHide = true;
        break;
      case OperationType::Hide:
        if (item->KV) item->KV->MarkShown(noGCEmptyGameObjects, objects);
        item->IsApplyShowHide = true;
        break;
      // LateUpdate does not pass this type; merging goes through batchGameObject.
      case OperationType::Add:
        break;
    }
    objects.clear();
  }
  return handled;
}

}  // namespace client
