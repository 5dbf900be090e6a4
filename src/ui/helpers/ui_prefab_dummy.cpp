#include "ui/helpers/ui_prefab_dummy.h"

#include <set>

#include "base/immortal.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"
#include "ui/common/vexa_tools.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The paths of the templates whose instances are waking, with placeholders of their own perhaps.
struct Loading {
  std::set<std::string> paths;
};

}  // namespace

void UIPrefabDummy::OnEnable() {
  if (AllowParentTrigger || !std::exchange(mParentHide, false)) InitPrefab();
}

void UIPrefabDummy::OnDisable() {
  const GameObject& object = *get_gameObject();
  if (object.get_activeSelf() && !object.get_activeInHierarchy()) mParentHide = true;
  DiscardInstance();
}

void UIPrefabDummy::InitPrefab() {
  if (!LoadInstance()) return;
  mWidget->transform().set_localPosition(Position);
  if (IsAddUnhideParentAuto) mWidget->GetOrAddComponent<UIHideParent>();
  Introduce();
}

void UIPrefabDummy::InitNPCPrefab() {
  if (LoadInstance()) Introduce();
}

/// True when it made a new one.
bool UIPrefabDummy::LoadInstance() {
  if (mWidget) return false;
  if (WidgetName.empty()) {
    QVDebug::Log("WidgetName is null");
    return false;
  }

  const std::string path = UseFullPath ? WidgetName : GetUIPrefabPath(WidgetName);
  std::set<std::string>& loading = base::Immortal<Loading>().paths;
  if (!loading.insert(path).second) {
    base::LogError("The template {} has a placeholder for itself", path);
    return false;
  }
  const base::ScopeExit done([&] { loading.erase(path); });
  mWidget = VEXATools::AddChild(get_gameObject(), ResLoader::Load<GameObject>(path));
  if (mWidget) StopAllCoroutines();  // The closing of the last one must not hide this one.
  return static_cast<bool>(mWidget);
}

void UIPrefabDummy::Introduce() {
  if (SendSelfToChild) mWidget->SendMessage("OnMessageFromParent", get_gameObject());
}

// It is hidden for what is left of the frame. Otherwise it would come back with the placeholder,
// and its end would be taken for the closing of its successor.
void UIPrefabDummy::DiscardInstance() {
  if (!DestroyWhenDisable || !mWidget) return;
  const Handle<GameObject> instance = std::exchange(mWidget, nullptr);
  Destroy(instance);
  instance->SetActive(false);
}

void UIPrefabDummy::OnHideParentClose() {
  DiscardInstance();
  if (VEXATools::GetActive(get_gameObject()) && !is_dying()) StartCoroutine(DisableSelf());
}

Routine UIPrefabDummy::DisableSelf() {
  co_await WaitForNextFrame{};
  get_gameObject()->SetActive(false);
}

void UIHideParent::OnClose() { VEXATools::SetActive(get_transform()->get_parent(), false); }

void UIHideParent::OnDisable() {
  if (const auto parent = get_transform()->get_parent()) parent->SendMessage("OnHideParentClose");
}

}  // namespace client
