#include "platform/engine/gui/gui_behaviour.h"

#include <algorithm>
#include <vector>

#include "base/guarded.h"
#include "base/immortal.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/frame_loop.h"

namespace OrvanEngine {
namespace {

struct Running {
  std::vector<GUIBehaviour*> list;
  std::vector<GUIBehaviour*> calling;  // A copy, since OnGUI may enable or disable others.
};

}  // namespace

// The controls are drawn when the frame is over, over what the cameras drew.
void GUIBehaviour::OnEnable() {
  std::vector<GUIBehaviour*>& list = base::Immortal<Running>().list;
  if (list.empty()) FrameLoop::on_end().Add(&GUI::RunFrame);
  list.push_back(this);
}

void GUIBehaviour::OnDisable() {
  std::vector<GUIBehaviour*>& list = base::Immortal<Running>().list;
  std::erase(list, this);
  if (list.empty()) FrameLoop::on_end().Remove(&GUI::RunFrame);
}

void GUIBehaviour::CallAll() {
  Running& running = base::Immortal<Running>();
  running.calling = running.list;
  for (GUIBehaviour* const behaviour : running.calling) {
    if (std::ranges::find(running.list, behaviour) == running.list.end()) continue;
    base::Guarded(behaviour, [&] { behaviour->OnGUI(); });
  }
}

}  // namespace OrvanEngine
