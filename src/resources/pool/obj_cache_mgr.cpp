/*
 * Hands out instances of templates, takes them back for reuse, and keeps the list of avatars.
 * mObjResPathMap records the path and idle flag of the instances made here, and mGameObjectMap
 * queues idle ones by path; taking and recycling change both. Clear starts with the avatars,
 * because their Destroy can recycle objects into those queues, and only then empties the maps.
 */
#include "resources/pool/obj_cache_mgr.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/scope_exit.h"
#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Far more instances of one template than any battle shows.
constexpr int kMostInstancesAhead = 10'000;

void LogMissing(std::string_view path) { QVDebug::LogError(fmt::format("Can't find :{}", path)); }

}  // namespace

Event<>& ObjCacheMgr::on_clear() {
  static Event<> event;
  return event;
}

Handle<GameObject> ObjCacheMgr::GetGameObject(std::string_view path) {
  if (const Handle<GameObject> idle = TakeIdle(path)) {
    idle->SetActive(true);
    return idle;
  }
  // An asset of another kind fails the cast and is reported like a missing one.
  const Ref<GameObject> original = Cast<GameObject>(ResLoader::Load(std::string(path)));
  if (original) return NewInstance(original, path);
  LogMissing(path);
  return nullptr;
}

Handle<GameObject> ObjCacheMgr::TakeIdle(std::string_view path) {
  const auto found = mGameObjectMap.find(path);
  if (found == mGameObjectMap.end()) return nullptr;

  // An idle instance may have been destroyed from elsewhere, which leaves an empty handle in the
  // queue. With a dead one, A and B queued, the dead one is dropped with an error line, A is
  // returned and B stays.
  for (IdleList& idle = found->second; !idle.empty();) {
    const Handle<GameObject> oldest = idle[0];
    idle.PopFront();
    if (oldest) {
      // Only instances with an entry are queued, and Clear empties both maps, so at() finds one.
      // If the flag stayed set, the next return of this object would be taken for a repeat and
      // ignored.
      mObjResPathMap.at(oldest.id()).idle = false;
      return oldest;
    }
    QVDebug::LogError(fmt::format("In Dic Can't find :{}", path));
  }
  return nullptr;
}

Handle<GameObject> ObjCacheMgr::NewInstance(const Ref<GameObject>& original,
                                            std::string_view path) {
  const Handle<GameObject> instance = Object::Instantiate(original);
  if (instance) {
    mObjResPathMap[instance.id()].path = path;
  } else {
    QVDebug::LogError(fmt::format("Instantiate obj error:{}", path));
  }
  return instance;
}

void ObjCacheMgr::RecycleGameObject(Handle<GameObject> obj) {
  if (!obj) return;
  if (!mObjResPathMap.contains(obj.id())) {
    base::LogError("try to recycle a game object not create in cache!!");
    return Object::Destroy(obj);
  }

  // Deactivating runs the object's components, which may recycle it themselves or clear the pool.
  if (!IgnoreActive) obj->SetActive(false);
  const auto known = mObjResPathMap.find(obj.id());
  // The exchange tests and sets the flag in one step. An instance queued twice would be handed to
  // two users at once.
  if (known == mObjResPathMap.end() || std::exchange(known->second.idle, true)) return;
  mGameObjectMap[known->second.path].PushBack() = obj;
}

void ObjCacheMgr::MakeObjCache(std::string_view path, int count) {
  if (count > kMostInstancesAhead) base::Fail("Cannot make {} instances of {}", count, path);
  const Ref<Object> asset = ResLoader::Load(std::string(path));
  // Kept before the cast, so a count of 0 works for an asset of any kind, not just for templates.
  if (asset && count == 0) return mUnUsedRes.push_back(asset);

  const Ref<GameObject> original = Cast<GameObject>(asset);
  if (!original) return LogMissing(path);
  // New instances go through the normal return path, which deactivates and queues them. A negative
  // count makes none.
  for (int i = 0; i < count; ++i) RecycleGameObject(NewInstance(original, path));
}

void ObjCacheMgr::ClearNoUse() {
  for (const auto& [path, idle] : mGameObjectMap) {
    for (std::size_t i = 0; i < idle.size(); ++i) Object::Destroy(idle[i]);
  }
  // mObjResPathMap is left alone, since RecycleGameObject destroys any object that has no entry
  // there.
  mGameObjectMap.clear();
}

void ObjCacheMgr::Clear(bool destoryGameObj) {
  // Must come before ClearNoUse, so that objects which the avatars give back are destroyed with
  // the other idle ones.
  DestroyAvatars();
  if (destoryGameObj) ClearNoUse();
  mGameObjectMap.clear();
  mObjResPathMap.clear();
  // These references kept templates loaded, so they have to go before UnloadUnusedAssets looks for
  // what is unused.
  mUnUsedRes.clear();
  gameObjToAnim.clear();
  gameObjToCollider.clear();

  ResLoader::ShowNeedPreLoad = false;
  ResLoader::UnloadUnusedAssets();
  on_clear()();
}

void ObjCacheMgr::DestroyAvatars() {
  IgnoreActive = true;
  // Restores the flag even if an avatar's Destroy throws; otherwise later returns would leave
  // their objects active.
  const base::ScopeExit restore([this] { IgnoreActive = false; });
  while (!mAvatarList.empty()) {
    // The avatar leaves the list before its Destroy runs, so the loop advances whether or not
    // Destroy calls OnDestoryAvatar. The local reference keeps it alive until that call is over.
    const Ref<ListedAvatar> first = std::move(mAvatarList.front());
    mAvatarList.erase(mAvatarList.begin());
    first->Destroy(false);
  }
}

void ObjCacheMgr::SetShaderPassEnabled(const std::string& pass, bool enabled) {
  for (const Ref<ListedAvatar>& avatar : mAvatarList) avatar->SetShaderPassEnabled(pass, enabled);
}

Handle<Component> ObjCacheMgr::GetAnim(Handle<GameObject> obj) {
  if (!obj) return nullptr;
  // A new entry starts as an empty handle, and stays so when the component is not found. That is
  // how a failed search is remembered until Clear.
  const auto [entry, is_new] = gameObjToAnim.try_emplace(obj.id());
  // By name, since the class belongs to a subsystem above this one.
  if (is_new) entry->second = obj->GetComponent("AnimationCallback");
  return entry->second;
}

Handle<Collider2D> ObjCacheMgr::GetCollider(Handle<GameObject> obj) {
  if (!obj) return nullptr;
  const auto [entry, is_new] = gameObjToCollider.try_emplace(obj.id());
  if (is_new) entry->second = obj->GetComponent<Collider2D>();
  return entry->second;
}

void ObjCacheMgr::OnCreateAvatar(Ref<ListedAvatar> avatar) {
  if (avatar) mAvatarList.push_back(std::move(avatar));
}

void ObjCacheMgr::OnDestoryAvatar(Ref<ListedAvatar> avatar) {
  const auto listed = std::find(mAvatarList.begin(), mAvatarList.end(), avatar);
  // An avatar that is not listed is ignored, as happens when DestroyAvatars has already taken it
  // out.
  if (listed != mAvatarList.end()) mAvatarList.erase(listed);
}

void ObjCacheMgr::OnUpdateAvatar() {
  // RenderUpdate may change the list, so this goes by index, reads the size each time and holds
  // its own reference. With A, B and C listed, if A leaves at index 0, B moves there and index 1
  // is C. Avatars appended meanwhile are still updated in this pass.
  for (std::size_t i = 0; i < mAvatarList.size(); ++i) {
    const Ref<ListedAvatar> avatar = mAvatarList[i];
    avatar->RenderUpdate();
  }
}

}  // namespace client
