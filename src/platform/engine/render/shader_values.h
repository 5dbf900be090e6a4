#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector4.h"

namespace OrvanEngine {

class Texture;

/// A few values by PropertyId. A material has a handful, so a search beats a hash.
template <class Value>
class PropertyTable {
 public:
  const Value* Find(int id) const {
    for (const auto& [key, value] : entries_) {
      if (key == id) return &value;
    }
    return nullptr;
  }

  Value& operator[](int id) {
    if (const Value* value = Find(id)) return const_cast<Value&>(*value);
    return entries_.emplace_back(id, Value()).second;
  }

 private:
  std::vector<std::pair<int, Value>> entries_;
};

struct TextureBinding {
  Ref<Texture> texture;
  Vector4 tiling = {1, 1, 0, 0};  ///< Scale in x and y, offset in z and w.
};

/// What a material, or the whole program, offers to shaders.
struct ShaderValues {
  bool HasKeyword(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool enabled);

  PropertyTable<Vector4> vectors;  ///< Also colours, and floats in x.
  PropertyTable<Matrix4x4> matrices;
  PropertyTable<TextureBinding> textures;
  std::vector<std::string> keywords;
};

}  // namespace OrvanEngine
