#pragma once

#include "pack/import.h"

namespace pack {

/// A glTF 2.0 file becomes a template, with its meshes, materials and textures as parts, and a clip
/// for each of its animations. docs/media.md has the rules.
void ImportModel(Import& import);

}  // namespace pack
