/*
 * Init sets how many dots count and asks CenterComp to centre them in its own next Update;
 * NavToNode highlights by swapping sprite names.
 */
#include "ui/lists/nav_node_list_ctr.h"

#include <algorithm>

#include "ui/lists/center_multi_widget.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

void NavNodeListCtr::Init(int count) {
  NodeCount = count;
  const int dots = static_cast<int>(NavNodeList.size());
  if (count < dots) {
    for (int i = 0; i < dots; ++i) NavNodeList[i]->get_gameObject()->SetActive(i < count);
  }
  if (CenterComp) CenterComp->CenterNow = true;
  NavToNode(0);
}

void NavNodeListCtr::NavToNode(int index) {
  // Dots past the count keep their sprite, and an index out of range highlights none.
  const int dots = std::min(NodeCount, static_cast<int>(NavNodeList.size()));
  for (int i = 0; i < dots; ++i) {
    NavNodeList[i]->set_spriteName(i == index ? ActiveSprName : UnactiveSprName);
  }
}

}  // namespace client
