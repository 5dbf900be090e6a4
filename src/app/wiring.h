#pragma once

namespace client {

/// Joins the subsystems: fills the lists and events through which a lower one reaches a higher one.
/// Call it before the first scene loads. A second call does nothing.
void WireSubsystems();

}  // namespace client
