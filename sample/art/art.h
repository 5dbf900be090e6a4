#pragma once

#include <string>

// The sample's pictures, models and sounds are worked out here, so that the tree holds only text.
// Each function writes source files for skirmish-pack below a folder, whose path ends in a slash.

namespace sample {

void WritePictures(const std::string& folder);
void WriteBattlePictures(const std::string& folder);
void WriteModels(const std::string& folder);
void WriteSounds(const std::string& folder);

/// This comes with the update, which so has something to download.
void WriteBattleMusic(const std::string& folder);

}  // namespace sample
