/*
 * Adds pages, and optionally their turn buttons, to an existing page controller. The AddOnePage
 * variants open all pages, clone the page and its button, refresh the layout and finally call
 * LeavePage. The order matters: the LastFix methods work from the lengths of the controller's
 * lists, so they must run after the steps that append to them. The variants with buttons differ in
 * whether the row is centred or starts at the left.
 */
#include "ui/paging/ui_add_page.h"

#include "ui/common/vexa_tools.h"
#include "ui/paging/ui_drag_x_page.h"
#include "ui/paging/ui_page_controller.h"

namespace client {

using namespace OrvanEngine;

std::vector<Handle<GameObject>> UIAddPage::Append(const std::vector<Handle<GameObject>>& list,
                                                  Handle<GameObject> object) {
  std::vector<Handle<GameObject>> longer = list;
  longer.push_back(object);
  return longer;
}

Handle<GameObject> UIAddPage::AddPageStep1(UIPageController& controller,
                                           Handle<GameObject> pageTemplate, int pageSize) {
  const Handle<GameObject> page = VEXATools::AddChild(controller.get_gameObject(), pageTemplate);
  if (!page) return nullptr;
  // The count is taken before the new page is appended, which puts it right behind the last one:
  // with three pages of 720 it lands at x = 2160.
  const float x = static_cast<float>(pageSize) * static_cast<float>(controller.pages.size());
  page->transform().set_localPosition({x, 0, 0});
  controller.pages = Append(controller.pages, page);
  // Only the first page added to a controller without a pageCell0 takes that role; later ones
  // leave it alone.
  if (!controller.pageCell0) controller.pageCell0 = page;
  return page;
}

Handle<GameObject> UIAddPage::AddPageStep2_Optional(UIPageController& controller,
                                                    Handle<GameObject> buttonParent,
                                                    Handle<GameObject> buttonTemplate) {
  const Handle<GameObject> button = VEXATools::AddChild(buttonParent, buttonTemplate);
  if (!button) return nullptr;
  if (const auto turn = button->GetComponent<UITurnButtonController>()) {
    turn->ctrl = &controller;
    // The ID is the button's index in pageBtns, so it has to be read before the append below. A
    // button without the component still joins the list and counts in the layout.
    turn->pageBtnID = static_cast<int>(controller.pageBtns.size());
  }
  controller.pageBtns = Append(controller.pageBtns, button);
  // Sent last, so that a handler finds the controller, the ID and the list already set.
  button->SendMessage("OnReset");
  return button;
}

void UIAddPage::LastFix1(UIPageController& controller, int pageSize) {
  const int count = static_cast<int>(controller.pages.size());
  // The page count has changed for every drag component below the controller, not just for those
  // of the new page. The true argument includes inactive children.
  for (const Handle<UIDragXPage>& drag :
       controller.get_gameObject()->GetComponentsInChildren<UIDragXPage>(true)) {
    drag->SetPageInformation(controller.get_transform(), pageSize, count);
  }
}

void UIAddPage::LastFix2(UIPageController& controller, float space) {
  const float count = static_cast<float>(controller.pageBtns.size());
  for (std::size_t i = 0; i < controller.pageBtns.size(); ++i) {
    // Centres the row on the parent's origin: three buttons with a space of 40 stand at -40, 0 and
    // 40, two at -20 and 20. Each added button therefore shifts all the others.
    const float x = ((1 - count) / 2 + static_cast<float>(i)) * space;
    if (controller.pageBtns[i]) controller.pageBtns[i]->transform().set_localPosition({x, 0, 0});
  }
}

void UIAddPage::LastFix2_Left(UIPageController& controller, float space) {
  for (std::size_t i = 0; i < controller.pageBtns.size(); ++i) {
    const float x = static_cast<float>(i) * space;
    // An empty handle is skipped but keeps its slot, so the buttons after it do not close the gap.
    if (controller.pageBtns[i]) controller.pageBtns[i]->transform().set_localPosition({x, 0, 0});
  }
}

Handle<GameObject> UIAddPage::AddOnePage(Handle<UIPageController> controller,
                                         Handle<GameObject> pageTemplate, int pageSize) {
  if (!controller) return nullptr;
  controller->OpenAllPage();
  const Handle<GameObject> page = AddPageStep1(*controller, pageTemplate, pageSize);
  LastFix1(*controller, pageSize);
  controller->LeavePage();
  return page;
}

Handle<GameObject> UIAddPage::AddOnePage(Handle<UIPageController> controller,
                                         Handle<GameObject> pageTemplate,
                                         Handle<GameObject> buttonTemplate,
                                         Handle<GameObject> buttonParent, int pageSize,
                                         float space) {
  if (!controller) return nullptr;
  controller->OpenAllPage();
  const Handle<GameObject> page = AddPageStep1(*controller, pageTemplate, pageSize);
  // The new button is not handed back here; a caller that needs it can use AddOnePage2, which lays
  // the row out from the left.
  AddPageStep2_Optional(*controller, buttonParent, buttonTemplate);
  LastFix1(*controller, pageSize);
  LastFix2(*controller, space);
  controller->LeavePage();
  return page;
}

Handle<GameObject> UIAddPage::AddOnePage2(Handle<UIPageController> controller,
                                          Handle<GameObject> pageTemplate,
                                          Handle<GameObject> buttonTemplate,
                                          Handle<GameObject> buttonParent, int pageSize,
                                          float space, Handle<GameObject>& button) {
  // Without a controller the caller's button variable is left unchanged. Past this point it is
  // always assigned, and is null if the button could not be created.
  if (!controller) return nullptr;
  controller->OpenAllPage();
  const Handle<GameObject> page = AddPageStep1(*controller, pageTemplate, pageSize);
  button = AddPageStep2_Optional(*controller, buttonParent, buttonTemplate);
  LastFix1(*controller, pageSize);
  LastFix2_Left(*controller, space);
  controller->LeavePage();
  return page;
}

}  // namespace client
