#pragma once

#include "pack/import.h"

// Pictures, shaders, materials and fonts, as docs/rendering.md describes them.

namespace pack {

void ImportTexture(Import& import);
void ImportShader(Import& import);
void ImportMaterial(Import& import);
void ImportFont(Import& import);

/// A font that the machine's packages provide, so that its file need not be among the sources.
void ImportInstalledFont(Import& import);

/// Its path, from where the XDG base directories hold fonts. Throws Error when it is not there.
std::string FindInstalledFont(const std::string& file_name);

}  // namespace pack
