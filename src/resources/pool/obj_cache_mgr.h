#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "base/ring.h"
#include "base/text.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/scene/game_object.h"
#include "resources/pool/listed_avatar.h"
#include "script-host/support/singleton.h"

namespace client {

/// The pool of objects made from templates, by the template's resource path, and the list of the
/// avatars that are updated in each rendered battle frame.
///
/// An instance is in use or idle. Idle ones stay in the scene, inactive. Once a path has had as
/// many instances as it needs, taking and returning them allocates nothing.
class ObjCacheMgr : public Singleton<ObjCacheMgr> {
 public:
  /// The instance that has been idle longest, activated, or else a new one. Empty, with an error
  /// line, when the path names no template.
  Handle<OrvanEngine::GameObject> GetGameObject(std::string_view path);

  /// Makes an instance idle; one that is already stays as it is. An object that the pool did not
  /// make is destroyed, with an error line.
  void RecycleGameObject(Handle<OrvanEngine::GameObject> obj);

  /// Makes that many idle instances ahead of need. A count of 0 keeps the template loaded instead,
  /// until Clear. Throws for a count beyond all reason.
  void MakeObjCache(std::string_view path, int count);

  /// Destroys the idle instances. Those in use can still be given back.
  void ClearNoUse();

  /// Destroys every avatar and, if asked, every idle instance. Then it forgets all instances and
  /// templates, and unloads the assets that nothing uses.
  void Clear(bool destoryGameObj);

  /// The object's AnimationCallback, and its 2D collider. Each is looked for once, found or not.
  Handle<OrvanEngine::Component> GetAnim(Handle<OrvanEngine::GameObject> obj);
  Handle<OrvanEngine::Collider2D> GetCollider(Handle<OrvanEngine::GameObject> obj);

  /// The list keeps its avatars alive.
  void OnCreateAvatar(Ref<ListedAvatar> avatar);
  void OnDestoryAvatar(Ref<ListedAvatar> avatar);

  /// Updates every avatar, in the order of the list. When one leaves it meanwhile, the avatar
  /// that moves up into the present place misses its turn.
  void OnUpdateAvatar();

  /// Switches the shader passes of that name on every avatar's materials, in the order of the list.
  void SetShaderPassEnabled(const std::string& pass, bool enabled);

  SK_HOST_SECTION;

  /// Raised by Clear, for the caches of higher subsystems that hold instances or their materials.
  static Event<>& on_clear();

  const std::vector<Ref<ListedAvatar>>& avatars() const { return mAvatarList; }

 private:
  using IdleList = base::Ring<Handle<OrvanEngine::GameObject>>;

  struct Origin {
    std::string path;
    bool idle = false;
  };

  Handle<OrvanEngine::GameObject> TakeIdle(std::string_view path);
  Handle<OrvanEngine::GameObject> NewInstance(const Ref<OrvanEngine::GameObject>& original,
                                              std::string_view path);
  void DestroyAvatars();

  base::TextMap<IdleList> mGameObjectMap;                     // By path.
  std::unordered_map<base::ObjectId, Origin> mObjResPathMap;  // Every instance made.
  std::vector<Ref<ListedAvatar>> mAvatarList;
  std::vector<Ref<OrvanEngine::Object>> mUnUsedRes;
  std::unordered_map<base::ObjectId, Handle<OrvanEngine::Component>> gameObjToAnim;
  std::unordered_map<base::ObjectId, Handle<OrvanEngine::Collider2D>> gameObjToCollider;
  bool IgnoreActive = false;  // Instances that come back stay active.
};

}  // namespace client
