#pragma once

namespace OrvanEngine {

/// The name resolver and the traffic counters.
void DefineNetworkClasses();

}  // namespace OrvanEngine
