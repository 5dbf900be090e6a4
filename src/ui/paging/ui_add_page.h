#pragma once

#include <vector>

#include "platform/engine/scene/game_object.h"

namespace client {

class UIPageController;
class UIPageControllerEx;

/// Builds the pages and page buttons of a UIPageController while the game runs. Pages stand
/// `pageSize` apart from x 0 on; buttons stand `space` apart, in a centred row or from x 0 on.
class SK_STATIC UIAddPage {
 public:
  using GameObject = OrvanEngine::GameObject;

  static Handle<GameObject> AddOnePage(Handle<UIPageController> controller,
                                       Handle<GameObject> pageTemplate, int pageSize);
  static Handle<GameObject> AddOnePage(Handle<UIPageController> controller,
                                       Handle<GameObject> pageTemplate,
                                       Handle<GameObject> buttonTemplate,
                                       Handle<GameObject> buttonParent, int pageSize, float space);
  /// As the last, with the buttons from x 0 on, and the new button too.
  static Handle<GameObject> AddOnePage2(Handle<UIPageController> controller,
                                        Handle<GameObject> pageTemplate,
                                        Handle<GameObject> buttonTemplate,
                                        Handle<GameObject> buttonParent, int pageSize, float space,
                                        Handle<GameObject>& button);

  /// A page for a UIPageControllerEx, as wide (or, vertically, as high) as its clipping panel or
  /// `pageSize`, after which every page hears the size.
  static Handle<GameObject> AddOnePageEx(Handle<UIPageControllerEx> controller,
                                         Handle<GameObject> pageTemplate);
  static Handle<GameObject> AddOnePageEx(Handle<UIPageControllerEx> controller,
                                         Handle<GameObject> pageTemplate, int pageSize);

  static Handle<GameObject> AddPageStep1(UIPageController& controller,
                                         Handle<GameObject> pageTemplate, int pageSize);
  static Handle<GameObject> AddPageStep2_Optional(UIPageController& controller,
                                                  Handle<GameObject> buttonParent,
                                                  Handle<GameObject> buttonTemplate);
  /// Places the new page after the others: the clipping panel's size apart, or `pageSize`.
  static Handle<GameObject> AddPageExStep1(UIPageControllerEx& controller,
                                           Handle<GameObject> pageTemplate);
  static Handle<GameObject> AddPageExStep1(UIPageControllerEx& controller,
                                           Handle<GameObject> pageTemplate, int pageSize);
  /// Tells every UIDragXPage below the controller the page size and count.
  static void LastFix1(UIPageController& controller, int pageSize);
  static void LastFix2(UIPageController& controller, float space);
  static void LastFix2_Left(UIPageController& controller, float space);
  /// The clip range's width, or height when vertical, in whole units; 0 without a panel.
  static int ClipPageSize(const UIPageControllerEx& controller);
  /// A new list with the object appended.
  static std::vector<Handle<GameObject>> Append(const std::vector<Handle<GameObject>>& list,
                                                Handle<GameObject> object);
};

}  // namespace client
