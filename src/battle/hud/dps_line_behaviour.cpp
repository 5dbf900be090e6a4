#include "battle/hud/dps_line_behaviour.h"

namespace client {

int DpsLineBehaviour::GetCurTimes(int instanceID) const {
  if (instanceID < 0 || instanceID >= kIdsARound * kRounds) return 0;
  return instanceID / kIdsARound + 1;
}

}  // namespace client
