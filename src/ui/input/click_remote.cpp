/*
 * Keeps this object's place equal to the target's every frame and relays the pointer messages it
 * receives. Setting the target copies the collider's shape once; only the position is followed
 * after that. A click goes to the target first and is reported to the script a frame later.
 */
#include "ui/input/click_remote.h"

#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

void ClickRemote::set_Target(Handle<GameObject> target) {
  m_Target = target;
  if (!m_Target) return;
  CopyCollider();
  Follow();
}

void ClickRemote::CopyCollider() {
  const Handle<BoxCollider> own = GetComponent<BoxCollider>();
  const Handle<BoxCollider> model = m_Target->GetComponent<BoxCollider>();
  if (!own || !model) return;
  // The target's local scale is worked into the size: 100 by 40 at scale 2 gives 200 by 80.
  own->set_size(Vector3::Scale(model->get_size(), m_Target->transform().get_localScale()));
  // The own z stays, so that the copy does not shift this box in depth.
  own->set_center({model->get_center().x, model->get_center().y, own->get_center().z});
}

void ClickRemote::Follow() {
  if (!m_Target) return;
  const Handle<Transform> parent = get_transform()->get_parent();
  const Vector3 target = m_Target->transform().get_position();
  // Going through the parent's space lets the two objects sit under different parents; Vector2
  // drops the depth.
  const Vector2 place = parent ? parent->InverseTransformPoint(target) : target;
  get_transform()->set_localPosition(place);

  const Vector3 marker = place + viewerOffset;
  if (ClickViewer) ClickViewer->set_position(parent ? parent->TransformPoint(marker) : marker);
}

void ClickRemote::OnClick() {
  if (!m_Target) return;
  m_Target->SendMessage("OnClick", m_Target);
  // The target's handler may have destroyed this component, after which its members must not be
  // used.
  if (is_destroyed()) return;

  // The click often closes the very guide that this object belongs to.
  if (get_gameObject()->get_activeInHierarchy()) StartCoroutine(ReportClickEnd());
}

Routine ClickRemote::ReportClickEnd() {
  co_await WaitForNextFrame{};
  if (EndEventReciver) EndEventReciver->CallFunction(get_gameObject(), "_ClickEnd");
}

void ClickRemote::OnSelect(Any selected) {
  if (m_Target) m_Target->SendMessage("OnSelect", selected);
}

void ClickRemote::ForwardPointer(std::string_view message, const Any& argument) {
  if (!m_Target) return;
  // A joystick gets the whole mouse record instead of the plain argument.
  m_Target->SendMessage(message,
                        m_Target->CompareTag("Joystick") ? Any(UICamera::mMouse) : argument);
}

}  // namespace client
