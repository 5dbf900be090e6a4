#pragma once

namespace OrvanEngine {

/// The maker's and the publisher's account SDKs, and the trackers. They answer as the real ones do,
/// later and by message, for one player who agrees to everything.
void DefineSdkClasses();

}  // namespace OrvanEngine
