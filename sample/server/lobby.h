#pragma once

#include <utility>  // Asio uses std::exchange without it.

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include "server/roster.h"

namespace sample {

/// Greets whoever connects, gives a ticket for a name, and answers pings. A player is on the roster
/// for as long as the connection lasts. There are no accounts: any name will do, but one that
/// another player in the lobby has is given a number, which the welcome tells.
asio::awaitable<void> ServeLobby(asio::ip::tcp::acceptor acceptor, Roster& roster);

}  // namespace sample
