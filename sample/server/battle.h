#pragma once

#include <string_view>
#include <vector>

#include "server/messages.h"

namespace sample {

/// A battle as a lock-step server sees it: a list of frames, each the commands that came during
/// one tenth of a second. It knows no rules. The clients work out what the commands lead to, and
/// one that comes late does so from the first frame on.
class Battle {
 public:
  /// Starts with a bot on the field. The rules steer that, alike on every client.
  Battle();

  /// Returns the new player's unit.
  std::int32_t Join(std::string_view name);
  void Command(std::int32_t unit, Action action, std::int8_t x = 0, std::int8_t y = 0);

  /// Closes the frame that is being collected.
  void EndFrame();

  /// Ready to be sent.
  const std::vector<base::Bytes>& frames() const { return frames_; }

 private:
  std::int32_t AddUnit(std::int8_t hero, std::string_view name);

  std::int32_t last_unit_ = 0;
  base::Bytes commands_;
  std::vector<base::Bytes> frames_;
};

}  // namespace sample
