#pragma once

#include <vector>

#include "platform/engine/scene/game_object.h"

namespace client {

class UIPageController;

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

  static Handle<GameObject> AddPageStep1(UIPageController& controller,
                                         Handle<GameObject> pageTemplate, int pageSize);
  static Handle<GameObject> AddPageStep2_Optional(UIPageController& controller,
                                                  Handle<GameObject> buttonParent,
                                                  Handle<GameObject> buttonTemplate);
  /// Tells every UIDragXPage below the controller the page size and count.
  static void LastFix1(UIPageController& controller, int pageSize);
  static void LastFix2(UIPageController& controller, float space);
  static void LastFix2_Left(UIPageController& controller, float space);
  /// A new list with the object appended.
  static std::vector<Handle<GameObject>> Append(const std::vector<Handle<GameObject>>& list,
                                                Handle<GameObject> object);
};

}  // namespace client
