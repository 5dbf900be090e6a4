// The first byte says which reader gets the rest.

#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/shader_source.h"
#include "platform/engine/render/texture_2d.h"
#include "support/fuzz/fuzz.h"

using namespace OrvanEngine;

namespace {

// The value is the first byte of an input, so a new order would hand stored inputs to another
// reader. Run does nothing for 3 and above.
enum Reader : std::uint8_t { kImage, kShader, kMesh };

base::Bytes For(Reader reader, base::Bytes data) {
  data.insert(data.begin(), reader);
  return data;
}

// Walks through whatever Load accepted, so that its counts and indexes are used as well as parsed.
// An error on the way ends in the catch of Run.
void ReadMesh(base::ByteView data) {
  const Ref<Mesh> mesh = Mesh::New();
  mesh->Load(data);
  for (int i = 0; i < mesh->get_subMeshCount(); ++i) mesh->GetTriangles(i);
  mesh->RecalculateNormals();
  mesh->get_bounds();
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_vertices({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetQuads();
  mesh->set_subMeshCount(2);
  mesh->set_boneWeights(std::vector(4, BoneWeight{.weight0 = 1}));
  mesh->set_bindposes({Matrix4x4()});
  return {For(kImage, Texture2D::New(3, 2)->EncodeToPNG()),
          For(kShader, base::ToBytes(BuiltInShaderText(kSpriteShader))),
          For(kMesh, mesh->Serialize())};
}

void fuzz::Run(base::ByteView input) {
  // An empty input has no first byte to read, and subspan(1) would start past its end.
  if (input.empty()) return;
  const base::ByteView data = input.subspan(1);
  try {
    if (input[0] == kImage) Image::Decode(data);
    if (input[0] == kShader) ShaderSource::Parse(base::AsText(data));
    if (input[0] == kMesh) ReadMesh(data);
  } catch (const base::Error&) {
    // Refusing is fine.
  }
}
