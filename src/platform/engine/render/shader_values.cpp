/*
 * Searches the keywords one by one, and switches them so that enabling one twice adds it once and
 * disabling an absent one does nothing.
 */
#include "platform/engine/render/shader_values.h"

#include <algorithm>

namespace OrvanEngine {

bool ShaderValues::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
  if (!enabled) {
    std::erase(keywords, keyword);
  } else if (!HasKeyword(keyword)) {
    keywords.emplace_back(keyword);
  }
}

}  // namespace OrvanEngine
