/*
 * A click takes the first branch that applies, so finishing the text and moving on take two
 * clicks, and the script is called only where no next box is set.
 */
#include "ui/controls/click_dialog.h"

#include "ui/common/vexa_tools.h"

namespace client {

void ClickDialog::OnClick() {
  if (TypeWriteObj && TypeWriteObj->IsWriting) {
    TypeWriteObj->Done();
  } else if (NextDialog) {
    VEXATools::SetActiveSelf(ThisDialog, false);
    VEXATools::SetActiveSelf(NextDialog, true);
  } else if (LuaReciver) {
    LuaReciver->Class_ref().CallStatic(CallBackFunName, LuaReciver->Object_ref());
  }
}

}  // namespace client
