/*
 * Collects commands as bytes in one buffer, which EndFrame wraps into a message and adds to the
 * list of frames before it empties the buffer. A frame without commands is added too.
 */
#include "server/battle.h"

namespace sample {
namespace {

// Rows of content/Data/Heroes.csv.
constexpr std::int8_t kKnight = 1;
constexpr std::int8_t kBandit = 2;

}  // namespace

Battle::Battle() { AddUnit(kBandit, "Bandit"); }

std::int32_t Battle::Join(std::string_view name) { return AddUnit(kKnight, name); }

std::int32_t Battle::AddUnit(std::int8_t hero, std::string_view name) {
  // Raised before use, so units count from 1 and the bot is the first; the relay takes 0 to mean
  // not joined.
  Command(++last_unit_, Action::kJoin, hero);
  base::ByteWriter(commands_).WriteSized(base::AsBytes(name));
  return last_unit_;
}

void Battle::Command(std::int32_t unit, Action action, std::int8_t x, std::int8_t y) {
  base::ByteWriter writer(commands_);
  writer.Write(unit);
  writer.Write(action);
  writer.Write(x);
  writer.Write(y);
}

void Battle::EndFrame() {
  frames_.push_back(MakeFrame(Message::kFrame, commands_));
  commands_.clear();
}

}  // namespace sample
