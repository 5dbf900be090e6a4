/*
 * Formats input messages as one line of text, a label and a tab before the coordinates; a skill
 * shows its position but not its direction.
 */
#include "battle/input/input_data.h"

#include <fmt/core.h>

namespace client {

std::string MoveData::ToString() const {
  return fmt::format("move\t({:.5f},{:.5f})", direction_.x, direction_.y);
}

std::string StopData::ToString() const {
  return fmt::format("stop\t({:.5f},{:.5f})", position_.x, position_.y);
}

std::string SkillData::ToString() const {
  return fmt::format("skill:{}\t({:.9f},{:.9f})", id_, position_.x, position_.y);
}

}  // namespace client
