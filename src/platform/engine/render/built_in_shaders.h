#pragma once

#include <string>
#include <string_view>

namespace OrvanEngine {

inline constexpr std::string_view kErrorShader = "Hidden/Error";
inline constexpr std::string_view kCopyShader = "Hidden/Copy";
inline constexpr std::string_view kSpriteShader = "Sprites/Default";
inline constexpr std::string_view kTextShader = "GUI/Text Shader";

/// The text of the engine's own shader of that name; empty when there is none.
std::string BuiltInShaderText(std::string_view name);

}  // namespace OrvanEngine
