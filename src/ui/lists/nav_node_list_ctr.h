#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/script_component.h"

namespace client {

class CenterMultiWidget;
class UISprite;

/// A row of page dots, one of them highlighted.
class NavNodeListCtr : public OrvanEngine::ScriptComponent {
 public:
  Handle<CenterMultiWidget> CenterComp;  ///< Centres the dots that show.
  std::string UnactiveSprName;
  std::string ActiveSprName;
  std::vector<Handle<UISprite>> NavNodeList;
  int NowIndex = 0;  ///< Kept for templates.
  SK_TRANSIENT int NodeCount = 0;

  /// Shows that many dots, where there are more, and highlights the first.
  void Init(int count);
  void NavToNode(int index);
};

}  // namespace client
