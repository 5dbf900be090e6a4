#pragma once

#include "platform/engine/scene/script_component.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

/// Gives its object back to the pool whenever that is deactivated, as an effect may.
class RecyclesItself : public OrvanEngine::ScriptComponent {
 private:
  void OnDisable() override {
    const Handle<OrvanEngine::GameObject> object = get_gameObject();
    if (!object->get_activeSelf()) ObjCacheMgr::Instance().RecycleGameObject(object);
  }
};

}  // namespace client
