// A model's bone nodes, and the carrier that it is born in.

#include "animation/avatar-animation/animation_callback.h"
#include "animation/avatar-animation/born_ani_behaviour.h"
#include "animation/state-machine/name_hash.h"
#include "animation/state-machine/parallel_arrays.h"
#include "base/log.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The values are the `type` that callers pass to RestPlayAniPos, so their order must stay.
enum RestType { kHandOverOffset, kStopSpiral };

}  // namespace

Ref<BindBoneNode> AnimationCallback::GetBindBoneNode(std::string_view name) const {
  // The dictionary is filled in Awake; until then every name gives the root node.
  const auto found = mBindBoneDictionary.find(NameHash(name));
  return found != mBindBoneDictionary.end() ? found->second : MakeRootNode();
}

Ref<BindBoneNode> AnimationCallback::GetBindBoneNode(int index) const {
  // An empty slot in the list counts as unknown too.
  const Ref<BindBoneNode> node = EntryOrDefault(bindBones, index);
  return node ? node : MakeRootNode();
}

Ref<BindBoneNode> AnimationCallback::MakeRootNode() const {
  // Made anew at each call, so a caller's changes to it are not seen by the next caller.
  const auto node = MakeRef<BindBoneNode>();
  node->name_ = get_name();
  node->bone_trans_ = get_transform();
  return node;
}

Handle<BornAniBehaviour> AnimationCallback::born_behaviour() const {
  return bornRoot ? bornRoot->GetComponent<BornAniBehaviour>() : nullptr;
}

void AnimationCallback::AniBorn(const std::string& path) {
  // The path matters only until there is a carrier; later calls reuse that one, whatever path they
  // give.
  if (!bornRoot) {
    const auto carrier = Cast<GameObject>(ResLoader::Load(path));
    if (!carrier) return base::LogError("not aniPath:{}", path);
    bornRoot = Instantiate(carrier);
  }
  bornRoot->set_name(get_name());
  bornRoot->transform().set_localScale(Vector3::get_one());
  // The carrier goes to the model's place before the model is hung into it, as the model's own
  // offset is then cleared. A carrier without the behaviour is placed, but the model stays where
  // it hung.
  bornRoot->transform().set_position(get_transform()->get_position());
  if (const auto born = born_behaviour()) {
    get_transform()->set_parent(born->m_trans);
    get_transform()->set_localPosition({});
  }
}

void AnimationCallback::PlayAniBorn(const std::string& clip_name) {
  if (const auto born = born_behaviour()) born->PlayAni(clip_name, get_gameObject());
}

void AnimationCallback::PlayAniRotate(float x, float y, float goTime, float count) {
  if (const auto born = born_behaviour()) born->InitMoveToRotate(x, y, goTime, count);
}

void AnimationCallback::RestPlayAniPos() {
  if (!bornRoot) return;
  RestPlayAniPos(kStopSpiral);
  Transform& root = bornRoot->transform();
  // The offset moves from the model to the root, unscaled: a root at x 5 with the model at x 1
  // becomes a root at x 6 with the model at 0.
  root.set_localPosition(root.get_localPosition() + get_transform()->get_localPosition());
  get_transform()->set_localPosition({});
}

void AnimationCallback::RestPlayAniPos(int type) {
  if (type == kStopSpiral && born_behaviour()) born_behaviour()->ReMoveAndSize();
  if (type != kHandOverOffset || !bornRoot) return;

  Transform& root = bornRoot->transform();
  // Here the root's scale counts: with the root at x 5 in scale 2 and the model at x 1, the root
  // goes to x 7. The 2D product leaves z out.
  const Vector3 offset =
      Vector2::Scale(get_transform()->get_localPosition(), root.get_localScale());
  root.set_localPosition(root.get_localPosition() + offset);
  get_transform()->set_localPosition({});
}

}  // namespace client
