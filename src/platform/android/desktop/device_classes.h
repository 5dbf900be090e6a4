#pragma once

namespace OrvanEngine {

/// The device plugin (folders, packaged files, clipboard, permissions, battery), the package's
/// channel mark, customer service and push.
void DefineDeviceClasses();

}  // namespace OrvanEngine
