#pragma once

#include <map>
#include <string>

#include "server/messages.h"

namespace sample {

/// The names of the players who are in the lobby, which alone changes it.
using Roster = std::map<Ticket, std::string>;

}  // namespace sample
