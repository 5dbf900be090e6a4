#pragma once

#include <string>

namespace OrvanEngine {

/// As SceneManager::LoadScene, for a scene without which the program cannot go on, such as the
/// first ones of the start: when it is missing, or fails to load, the line that says so is logged
/// and the program quits with status 1.
void LoadNeededScene(const std::string& name);

}  // namespace OrvanEngine
