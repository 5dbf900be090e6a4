/*
 * Builds models, pictures, sounds and movies in memory, packs them, and checks what comes out at
 * the other end: pixels, clips, meshes, warnings or a refusal. Most model tests start from Flag,
 * change its JSON or the way it is stored, and hand the text or binary form to a TestPack or to
 * WritePack. Faults and warnings show up while the pack is made, whereas ResLoader and Spawn read
 * what was packed. Expected positions have the opposite x to that in the glTF file, since the
 * import mirrors that axis.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "base/crypto/base64.h"
#include "platform/engine/animation/animation.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/video/video_clip.h"
#include "support/movie/movie_file.h"
#include "support/render/render_test.h"
#include "support/resources/gltf_builder.h"
#include "support/resources/test_pack.h"
#include "support/sound/sound.h"

namespace OrvanEngine {
namespace {

using client::ResLoader;
using nlohmann::json;
using test::Gltf;
using test::IsNear;
using test::Shows;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Both the sine and the cosine of 45 degrees. A quaternion holds half the angle, so (0, 0,
// kHalfRoot, kHalfRoot) is a quarter turn about z.
constexpr float kHalfRoot = 0.70710678f;

/// Red and green in its upper row, blue and white in the lower one.
base::Bytes FourColors() {
  // The rows are given from the bottom up: blue and white first, then red and green.
  return Image{2, 2, {0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255}}
      .EncodePng();
}

/// A textured square that faces +z, from (1, 0) to (3, 2). It is skinned to a bone at (1, 0), which
/// the clip "Raise" turns a quarter anticlockwise.
Gltf Flag() {
  // Cloth is a root beside Hips, not a child of Arm, so the square can follow the bone through its
  // skin alone.
  Gltf gltf;
  json& d = gltf.document;
  // update replaces whole members at the top level and keeps the others that the builder has
  // already put into the document.
  d.update(json::parse(R"({
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "Hips", "children": [1]}, {"name": "Arm", "translation": [1, 0, 0]},
              {"name": "Cloth", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [0, 1]}],
    "meshes": [{"name": "Square", "primitives": [{"material": 0}]}],
    "materials": [{"name": "Print", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0, "sampler": 0}],
    "samplers": [{"magFilter": 9728, "minFilter": 9728}],
    "animations": [{"name": "Raise",
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}]})"));
  // The first view of the file, so "/bufferViews/0" in the list of faults further down means this
  // picture.
  const int picture = gltf.View(FourColors());
  d["images"] = {{{"bufferView", picture}, {"mimeType", "image/png"}}};
  // The accessors are numbered in the order of these calls, from 0 for the positions to 3 for the
  // weights, and the tests address them by number. Texture coordinates count v from the top: the
  // corner (1, 0) has (0, 1) and shows the lower left colour, blue. Each corner hangs on joint 1,
  // Arm, with a weight of 255, which the last argument marks as normalised, so it counts as 1.
  const json attributes = {
      {"POSITION", gltf.Accessor(3, {1, 0, 0, 3, 0, 0, 3, 2, 0, 1, 2, 0.f})},
      {"TEXCOORD_0", gltf.Accessor(2, {0, 1, 1, 1, 1, 0, 0, 0.f})},
      {"JOINTS_0",
       gltf.Accessor<std::uint8_t>(4, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})},
      {"WEIGHTS_0", gltf.Accessor<std::uint8_t>(
                        4, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}, true)}};
  d["meshes"][0]["primitives"][0].update(
      {{"attributes", attributes},
       {"indices", gltf.Accessor<std::uint16_t>(1, {0, 1, 2, 0, 2, 3})}});
  // Column by column, the inverse of where each bone rests: Hips at the origin, Arm at x = 1,
  // hence the -1. Without it the square would be turned about the wrong point and shifted by the
  // bone's own offset.
  d["skins"][0]["inverseBindMatrices"] =
      gltf.Accessor<float>(16, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1,
                                1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1});
  const json sampler = {
      {"input", gltf.Accessor<float>(1, {0, 1})},
      {"output", gltf.Accessor<float>(4, {0, 0, 0, 1, 0, 0, kHalfRoot, kHalfRoot})}};
  // The member does not exist yet, and push_back on a null value makes it an array. The channel
  // above already refers to this sampler as number 0.
  d["animations"][0]["samplers"].push_back(sampler);
  return gltf;
}

Handle<GameObject> Spawn(const std::string& path) {
  return Object::Instantiate(ResLoader::Load<GameObject>(path));
}

using ModelPictureTest = test::RenderTest;

TEST_F(ModelPictureTest, LooksAndMovesAsInItsFileInEveryContainer) {
  const Gltf inside = Flag();
  Gltf beside = Flag();
  // The URI is relative to the folder Models and percent-encoded, so it has to be resolved and
  // decoded to reach "Art/Four Colors.png".
  beside.document["images"][0] = {{"uri", "../Art/Four%20Colors.png"}};
  // One model in three containers: buffer within the binary file, buffer within the text, and
  // buffer and picture as files of their own. The separate picture has its filter set by the
  // settings file next to it.
  const test::TestPack pack({{"Models/Binary.glb", inside.Binary()},
                             {"Models/Text.gltf", inside.Text()},
                             {"Models/Split.gltf", beside.Text("Split.bin")},
                             {"Models/Split.bin", beside.buffer},
                             {"Art/Four Colors.png", std::string(base::AsText(FourColors()))},
                             {"Art/Four Colors.png.json", R"({"filterMode": "Point"})"}});

  // Seen from +z, the file's (x, y) is at pixel (32 + 8x, 32 + 8y).
  const Handle<Camera> camera = NewPixelCamera();
  // Half the height of the view in units. The 8 units fill 64 pixels, which makes the 8 pixels per
  // unit used below.
  camera->set_orthographicSize(4);
  // Looking back along z mirrors x, which undoes the mirroring of the import, so the file's x
  // grows to the right in the window.
  camera->get_transform()->SetLocal({0, 0, 10}, Quaternion::Euler(0, 180, 0), {1, 1, 1});
  const auto at = [&](float x, float y) { return window.Pixel(32 + 8 * x, 32 + 8 * y); };

  for (const char* path : {"Models/Binary", "Models/Text", "Models/Split"}) {
    SCOPED_TRACE(path);
    const Handle<GameObject> model = Spawn(path);
    // No time passes in this frame, so the square is seen at rest.
    RunFrames(1, 0);
    EXPECT_THAT(at(1.5f, 1.5f), Shows({1, 0, 0, 1}));
    EXPECT_THAT(at(2.5f, 1.5f), Shows({0, 1, 0, 1}));
    EXPECT_THAT(at(1.5f, 0.5f), Shows({0, 0, 1, 1}));

    // Nothing here calls Play: the clip has to start by itself. The red point (1.5, 1.5) lies
    // (0.5, 1.5) from the bone, which a quarter turn takes to (-1.5, 0.5), and so ends at (-0.5,
    // 0.5).
    RunFrames(4, 0.3);
    EXPECT_THAT(at(-0.5f, 0.5f), Shows({1, 0, 0, 1}));
    EXPECT_THAT(at(-0.5f, 1.5f), Shows({0, 1, 0, 1}));
    // The middle of the square at rest, which it has left by now.
    EXPECT_THAT(at(2, 1), Shows({0, 0, 0, 1}));
    // Removed at once, or this model would still be in the picture when the next container is
    // checked.
    Object::DestroyImmediate(model);
  }
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

using MediaImportTest = test::EngineTest;

TEST_F(MediaImportTest, ClipsLoadByPathAndSettingsApply) {
  Gltf gltf = Flag();
  // A spline from x = 0 to 4 that leaves at a slope of 8, and a scale in steps.
  const int times = gltf.Accessor<float>(1, {0, 2});
  // Each key of a cubic spline has three vectors: the slope on arrival, the value, and the slope
  // on leaving. The first key is at 0 and leaves with (8, 0, 0), the second is at (4, 0, 0) with
  // flat slopes.
  const int spline =
      gltf.Accessor<float>(3, {0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0});
  const int steps = gltf.Accessor<float>(3, {2, 2, 2, 5, 5, 5});
  gltf.document["animations"].push_back(
      {{"name", "Slide"},
       {"samplers",
        {{{"input", times}, {"output", spline}, {"interpolation", "CUBICSPLINE"}},
         {{"input", times}, {"output", steps}, {"interpolation", "STEP"}}}},
       {"channels", json::parse(R"([{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                                    {"sampler": 1, "target": {"node": 0, "path": "scale"}}])")}});
  const test::TestPack pack({{"Hero.glb", gltf.Binary()}, {"Hero.glb.json", R"({
      "clips": {"Slide": {"wrapMode": "Loop"}},
      "materials": {"Print": {"builtInShader": "Sprites/Default"}}})"}});

  // A clip is addressed by the path of its model followed by its own name. The model's Animation
  // must hold that same object, as checked below.
  const Ref<AnimationClip> slide = ResLoader::Load<AnimationClip>("Hero/Slide");
  EXPECT_EQ(slide->get_length(), 2);
  const Handle<GameObject> hero = Spawn("Hero");
  const Handle<Animation> animation = hero->GetComponent<Animation>();
  EXPECT_EQ(animation->GetClip("Slide"), slide);
  animation->Play("Slide");
  // The settings make the clip loop, so 3 s into a clip of 2 s is the same as 1 s.
  animation->get_Item("Slide")->set_time(3);
  animation->Sample();
  // Halfway, the spline is at 0.125 * 2 * 8 + 0.5 * 4 = 4, and the stepped scale is still 2. Arm,
  // 1 from Hips, is therefore at 4 + 2 * 1 = 6, and the import turns that into -6.
  EXPECT_THAT(hero->transform().Find("Hips/Arm")->get_position(), IsNear({-6, 0, 0}));

  const Ref<Material> material = hero->GetComponentInChildren<Renderer>()->get_sharedMaterial();
  EXPECT_EQ(material->get_shader()->get_name(), "Sprites/Default");
  // The settings replace the shader, but the texture from the model has to remain.
  EXPECT_TRUE(material->get_mainTexture());
}

TEST_F(MediaImportTest, TakesTheLessCommonFormsAndNamesWhatItLeavesOut) {
  Gltf gltf;
  // No scene; a matrix; names that clash; a strip; a fan with sparse corners; lines; a morph
  // target.
  gltf.document.update(json::parse(R"({
    "extensionsUsed": ["EXT_sparkle"],
    "nodes": [{"name": "a/b", "children": [1],
               "matrix": [0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 5, 0, 0, 1]},
              {"mesh": 0, "translation": [1, 0, 0]}, {"name": "a/b"}],
    "meshes": [{"primitives": [
        {"mode": 5, "attributes": {"POSITION": 0}, "targets": [{"POSITION": 0}]},
        {"mode": 1, "attributes": {"POSITION": 0}},
        {"mode": 6, "attributes": {"POSITION": 2, "COLOR_0": 1}}]}]})"));
  // These three calls have to keep their order, as the JSON above refers to the accessors by the
  // numbers 0, 1 and 2.
  gltf.Accessor<float>(3, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
  gltf.Accessor<float>(3, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0});
  const int corners = gltf.Accessor<float>(3, {1, 0, 0, 1, 1, 0, 0, 1, 0});
  // The corners that the sparse values replace. Corner 0 is not among them and stays at zero, so
  // the fan runs (0, 0), (1, 0), (1, 1), (0, 1).
  const int places = gltf.View(base::Bytes{1, 2, 3});
  json& sparse = gltf.document["accessors"][corners];
  sparse["sparse"] = {{"count", 3},
                      {"indices", {{"bufferView", places}, {"componentType", 5121}}},
                      {"values", {{"bufferView", sparse["bufferView"]}}}};
  sparse["count"] = 4;
  // Without a view the base values are zeros. This has to come last, because the sparse values
  // above take over the number of that view.
  sparse.erase("bufferView");

  const test::TestPack pack({{"Odd.gltf", gltf.Text()}});
  // Taken before anything is loaded, so the warnings come from making the pack. They must be
  // exactly these three, in this order.
  EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(HasSubstr("EXT_sparkle"), HasSubstr("morph"),
                                                       HasSubstr("lines")));
  const Handle<Transform> root = Spawn("Odd")->get_transform();
  // A slash would split the path given to Find, so it becomes an underscore, and the second node
  // of that name gets a number. With no scene in the file, both nodes without a parent are found
  // below the root.
  EXPECT_TRUE(root->Find("a_b 2"));
  const Handle<Transform> node = root->Find("a_b/Node1");
  // The matrix, read by columns, doubles, turns a quarter anticlockwise and moves by 5. It takes
  // (1, 0) to (0, 2) and then to (5, 2), with x mirrored by the import.
  EXPECT_THAT(node->get_position(), IsNear({-5, 2, 0}));

  const Ref<Mesh> mesh = node->GetComponent<MeshFilter>()->get_sharedMesh();
  // The strip and the fan remain and the lines are left out. Four corners make two triangles in
  // either form, so there are 2 * 2 * 3 = 12 indices.
  ASSERT_EQ(mesh->get_subMeshCount(), 2);
  EXPECT_EQ(mesh->get_triangles().size(), 12u);
  EXPECT_THAT(mesh->get_normals(), testing::Each(IsNear({0, 0, 1})));
  // The strip has no colours, so its corners 0 to 3 are filled with white, as the mesh needs one
  // for each corner. The fan's red ones follow as 4 to 7.
  EXPECT_THAT(mesh->get_colors32().at(0), Shows({1, 1, 1, 1}));
  EXPECT_THAT(mesh->get_colors32().at(7), Shows({1, 0, 0, 1}));
}

TEST_F(MediaImportTest, RefusesFaultyFilesAndSaysWhich) {
  const auto expect_refused = [](const std::string& name, const std::string& content) {
    const test::TempFolder folder;
    EXPECT_THAT(
        [&] {
          test::WritePack(folder.path(), {{name, content}});
        },
        testing::ThrowsMessage<base::Error>(HasSubstr(name)));
  };
  // A JSON pointer into Flag and the value put there. Node 0 as a child of node 1 closes a circle,
  // for node 1 is already its child. A scene of node 2 alone leaves the bones out, and a skin with
  // one joint lacks joint 1, which the corners use. Other entries point past the end of a list, or
  // ask for more data than a view holds.
  const std::pair<const char*, json> faults[] = {
      {"/extensionsRequired", {"KHR_draco_mesh_compression"}},
      {"/nodes/1/children", {0}},
      {"/nodes/2/mesh", 7},
      {"/scenes/0/nodes", {2}},
      {"/skins/0/joints", {0}},
      {"/accessors/0/count", 400},
      {"/accessors/0/bufferView", 99},
      {"/accessors/1/type", "VEC3"},
      {"/bufferViews/0/byteOffset", 1 << 30},
      {"/bufferViews/0/byteLength", 9},
      {"/meshes/0/primitives/0/indices", 99},
      {"/meshes/0/primitives/0/attributes/POSITION", 1 << 24},
      {"/animations/0/samplers/0/output", 2},
      {"/images/0", {{"uri", "../../etc/passwd"}}},
  };
  for (const auto& [where, value] : faults) {
    SCOPED_TRACE(where);
    // A fresh model each time, so that a refusal can be due to this one fault alone.
    Gltf gltf = Flag();
    // The pointer also creates members that Flag does not have, such as extensionsRequired.
    gltf.document[json::json_pointer(where)] = value;
    expect_refused("Bad.gltf", gltf.Text());
  }
  // A GLB header states the length of the whole file, which the shortened one no longer has.
  expect_refused("Cut.glb", Flag().Binary().substr(0, 900));
  expect_refused("Noise.wav", "RIFF");
  // Sounds of other kinds are not played, whatever their names say.
  const base::Bytes mp3 = test::ToneFile({.seconds = 0.1f, .format = test::Tone::Format::kMp3});
  expect_refused("Hit.wav", std::string(base::AsText(mp3)));
  expect_refused("Hit.ogg", std::string(base::AsText(test::WavOfMpeg(mp3))));
  expect_refused("Noise.mp4", "no movie at all");
}

TEST_F(MediaImportTest, AFaultIsNamedByTheFieldAndTheFileByItsPathInTheContent) {
  const std::pair<std::function<std::string()>, const char*> faults[] = {
      {[] {
         Gltf gltf = Flag();
         gltf.document["textures"][0].erase("source");
         return gltf.Text();
       },
       "Bad.gltf: textures[0].source is missing"},
      {[] {
         Gltf gltf = Flag();
         // Flag has a single sampler, hence "from 0 to 0" in the message.
         gltf.document["animations"][0]["channels"][0]["sampler"] = 3;
         return gltf.Text();
       },
       "Bad.gltf: animations[0].channels[0].sampler is 3, but the samplers of the animation are "
       "numbered from 0 to 0"},
      {[] {
         Gltf gltf = Flag();
         gltf.document["nodes"][1]["children"] = {5};
         return gltf.Text();
       },
       "Bad.gltf: nodes[1].children is 5, but the nodes are numbered from 0 to 2"},
      {[] { return Flag().Text("data:application/octet-stream;base64,@@@@"); },
       "Bad.gltf: buffers[0].uri is a malformed data URI"},
      {[] { return Flag().Text("data:application/octet-stream,plain"); },
       "Bad.gltf: buffers[0].uri is a data URI of a kind that is not read"},
      {[] { return Flag().Text("Missing.bin"); },
       "Bad.gltf: Not a valid glTF file: File not found : Missing.bin"},
      {[] { return std::string(R"({"asset": {"version": )"); },
       "Bad.gltf: Not a valid glTF file: its JSON does not parse: parse error at line 1"},
  };
  for (const auto& [make, reason] : faults) {
    const test::TempFolder folder;
    // Stays empty when nothing is thrown, and then the check for the reason fails.
    std::string refusal;
    try {
      test::WritePack(folder.path(), {{"Bad.gltf", make()}});
    } catch (const base::Error& error) {
      refusal = error.what();
    }
    // The message may name the file within the content, but not the temporary folder that the pack
    // was made in.
    EXPECT_THAT(refusal, AllOf(HasSubstr(reason), Not(HasSubstr(folder.path()))));
  }
}

TEST_F(MediaImportTest, SoundsAndMoviesBecomeClips) {
  const base::Bytes ogg = test::ToneFile({.seconds = 2, .format = test::Tone::Format::kOgg});
  const test::TestPack pack(
      {{"Music/Win.ogg", std::string(base::AsText(ogg))}, {"Intro.mp4", test::MovieFile()}});
  EXPECT_FLOAT_EQ(ResLoader::Load<AudioClip>("Music/Win")->get_length(), 2);
  EXPECT_TRUE(ResLoader::Load<VideoClip>("Intro"));
}

}  // namespace
}  // namespace OrvanEngine
