/*
 * Adds one signed offset to the depths of a whole subtree, summing in double, where two ints
 * cannot overflow.
 */
#include "ui/helpers/change_ui_depth.h"

#include "ui/widgets/ui_widget.h"

namespace client {

void ChangeUIDepth::StartChangeUIDepth() {
  for (const Handle<UIWidget> widget : GetComponentsInChildren<UIWidget>(true)) {
    widget->set_depth(base::Truncate(static_cast<double>(widget->get_depth()) + addDepthValue));
  }
}

}  // namespace client
