#include <algorithm>
#include <chrono>
#include <filesystem>

#include <GLES3/gl3.h>
#include <sys/stat.h>

#include "base/file.h"
#include "platform/engine/render/backend/gl_first_draw.h"
#include "platform/engine/render/backend/gl_program_file.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/application.h"
#include "support/render/render_test.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using test::Shows;

constexpr char kShader[] =
    "name Kept\n[pass]\n[vertex]\nvoid main() { gl_Position = ClipPosition(); }\n"
    "[fragment]\nvoid main() { o_color = vec4(1.0, 0.5, 0.0, 1.0); }\n";
constexpr Color kOrange = {1, 0.5f, 0, 1};
// Another program, which reads a value that its vertex stage passes on.
constexpr char kOtherShader[] =
    "name Other\n[common]\nVARYING vec2 v_uv;\n[pass]\n[vertex]\n"
    "void main() { v_uv = a_uv; gl_Position = ClipPosition(); }\n"
    "[fragment]\nvoid main() { o_color = vec4(0.0, 0.5, 1.0, 1.0 + min(v_uv.x, 0.0)); }\n";
constexpr Color kBlue = {0, 0.5f, 1, 1};
// One that blends what it samples.
constexpr char kTexturedShader[] =
    "name Textured\nproperty _MainTex texture white\n[common]\nVARYING vec2 v_uv;\n"
    "[pass]\nblend SrcAlpha OneMinusSrcAlpha\ncull Off\n[vertex]\n"
    "void main() { v_uv = a_uv; gl_Position = ClipPosition(); }\n"
    "[fragment]\nvoid main() { o_color = texture(_MainTex, v_uv) * vec4(0.0, 1.0, 0.0, 1.0); }\n";

using Preparation = GraphicsDevice::Preparation;
constexpr std::chrono::hours kAllTheTime(1);

/// A file's bytes but for the time that its program's first draw took, which no two runs share.
std::string Untimed(const std::string& path) {
  const std::string bytes(base::AsText(base::ReadFile(path).value()));
  return bytes.substr(0, bytes.size() - sizeof(gl::FirstDraw::microseconds));
}

class KeptPrograms : public test::RenderTest {
 protected:
  KeptPrograms() {
    Application::SetFolders(folder / "package", folder / "data");
    NewPixelCamera();
  }

  /// Draws a quad with a shader of its own, which links or loads its program anew.
  void DrawAnew(const char* shader = kShader) {
    if (quad_) Object::DestroyImmediate(GameObject::Of(quad_));
    quad_ = NewQuad({0, 0, 64, 64}, Material::New(Shader::FromText(shader)));
    RunFrames();
  }

  /// How many programs the device prepares before it has none left.
  static int PrepareAll() {
    int prepared = 0;
    while (GraphicsDevice::current()->PrepareNext(kAllTheTime) == Preparation::kDone) ++prepared;
    return prepared;
  }

  /// The files in which the programs are kept, in their order.
  std::vector<std::string> Kept(const std::filesystem::path& data = {}) const {
    std::vector<std::string> paths;
    const std::filesystem::path programs =
        (data.empty() ? std::filesystem::path(folder / "data") : data) / "programs";
    if (!std::filesystem::exists(programs)) return paths;
    for (const auto& entry : std::filesystem::directory_iterator(programs)) {
      paths.push_back(entry.path().string());
    }
    std::ranges::sort(paths);
    return paths;
  }

  /// Starts another run, in a data folder of its own that holds what this one kept.
  std::filesystem::path CopyToALaterRun() {
    const std::filesystem::path later = folder / "later";
    std::filesystem::create_directories(later);
    std::filesystem::copy(folder / "data/programs", later / "programs");
    Application::SetFolders(folder / "package", later);
    return later;
  }

  test::TempFolder folder;
  Handle<MeshRenderer> quad_;
};

TEST_F(KeptPrograms, ALaterLinkLoadsTheKeptBinaryAndDrawsTheSame) {
  DrawAnew();
  EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange));
  const std::vector<std::string> kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  const base::Bytes first = base::ReadFile(kept[0]).value();

  // What was loaded is not written again.
  std::filesystem::last_write_time(kept[0], std::filesystem::file_time_type());
  DrawAnew();
  EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange));
  EXPECT_EQ(std::filesystem::last_write_time(kept[0]), std::filesystem::file_time_type());
  EXPECT_EQ(base::ReadFile(kept[0]).value(), first);
}

// A binary that the driver refuses, or that another driver or another text made, is never used:
// the program is linked from its text again, and its binary replaces the file.
TEST_F(KeptPrograms, AFileThatDoesNotFitIsReplacedAndChangesNothingDrawn) {
  DrawAnew();
  const std::string path = Kept().at(0);
  const std::string good(base::AsText(base::ReadFile(path).value()));
  const auto damaged = [](std::string bytes, std::size_t from_end) {
    const std::size_t end = bytes.size() - from_end;
    for (std::size_t i = end - 64; i < end; ++i) bytes[i] = '\x5a';
    return bytes;
  };
  const auto other_driver = [](std::string bytes) {
    constexpr std::size_t kVendor = 19 + 8;  // After the file's first line and the key's size.
    bytes[kVendor] ^= 1;
    return bytes;
  };
  const auto cut = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
  for (const auto& [what, spoilt] :
       {std::pair("a damaged binary", damaged(good, sizeof(gl::FirstDraw))),
        {"a first draw that was not the one made", damaged(good, 0)},
        {"another driver's", other_driver(good)},
        {"half a file", cut(good)},
        {"no file of ours", std::string("hello")}}) {
    base::WriteFileAtomically(path, spoilt);
    DrawAnew();
    EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange)) << what;
    EXPECT_TRUE(Untimed(path) == good.substr(0, good.size() - sizeof(gl::FirstDraw::microseconds)))
        << what;
  }
  EXPECT_TRUE(log.TakeErrors().empty());
}

// A file that no driver would write, by its size or its kind, is never read, and costs a start
// nothing: under a program's own name it is replaced as that program links, under any other name
// it goes as a later run meets it. A link goes, and not what it leads to.
TEST_F(KeptPrograms, AFileTooLargeOrNoFileIsNeverReadAndGoes) {
  DrawAnew();
  const std::string path = Kept().at(0);
  const std::string good = Untimed(path);
  DrawAnew(kOtherShader);
  constexpr std::uintmax_t kHuge = std::uintmax_t(40) << 30;  // Sparse, and more than memory.
  for (const std::uintmax_t size : {gl::ProgramFile::kMostBytes + 1, kHuge}) {
    std::filesystem::resize_file(path, size);
    DrawAnew();
    EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange)) << size;
    EXPECT_EQ(Untimed(path), good) << size;
  }
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  DrawAnew();
  EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange)) << "a pipe";
  EXPECT_EQ(Untimed(path), good) << "a pipe";

  const std::filesystem::path later = CopyToALaterRun();
  const std::string outside = folder / "outside";
  base::WriteFileAtomically(outside, "");
  std::filesystem::resize_file(outside, kHuge);
  base::WriteFileAtomically((later / "programs/big").string(), "");
  std::filesystem::resize_file(later / "programs/big", kHuge);
  std::filesystem::create_symlink(outside, later / "programs/link");
  ASSERT_EQ(mkfifo((later / "programs/pipe").c_str(), 0600), 0);
  EXPECT_EQ(PrepareAll(), 2) << "the two programs, and nothing of the others";
  EXPECT_FALSE(std::filesystem::exists(later / "programs/big"));
  EXPECT_FALSE(std::filesystem::is_symlink(later / "programs/link"));
  EXPECT_FALSE(std::filesystem::is_fifo(later / "programs/pipe"));
  EXPECT_EQ(std::filesystem::file_size(outside), kHuge);
  EXPECT_EQ(Kept(later).size(), 2u);
  EXPECT_TRUE(log.TakeErrors().empty());
}

// A later run, in its own data folder, prepares what an earlier one kept and it has not drawn yet,
// each program once, and that draws nothing and leaves the next frames as they would be. The
// shader that asks for a prepared program takes it, and reads its file no more.
TEST_F(KeptPrograms, ALaterRunPreparesWhatItHasNotDrawnOnceAndDrawsNothing) {
  DrawAnew(kOtherShader);
  DrawAnew();
  EXPECT_EQ(PrepareAll(), 0) << "this run drew both";
  const std::filesystem::path later = CopyToALaterRun();
  base::WriteFileAtomically((later / "programs/0000000000000000").string(), "hello");

  DrawAnew();  // Loaded from the later folder: it is not prepared again.
  EXPECT_EQ(PrepareAll(), 1) << "the other program, and no file that is not ours";
  EXPECT_EQ(PrepareAll(), 0);
  EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange)) << "the last frame, untouched";
  const std::vector<std::string> files = Kept(later);
  for (const std::string& path : files) base::WriteFileAtomically(path, "spoilt");
  DrawAnew(kOtherShader);
  EXPECT_THAT(window.Pixel(10, 10), Shows(kBlue));
  EXPECT_EQ(Kept(later), files);
  EXPECT_TRUE(std::ranges::all_of(files, [](const std::string& path) {
    return base::ReadTextFile(path) == "spoilt";
  })) << "the prepared program was taken, not loaded or linked and kept again";
  DrawAnew();
  EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange));
  EXPECT_TRUE(log.TakeErrors().empty());
}

// A program is prepared only in time that its first draw in an earlier run says is enough, and in
// the setting of that draw: its target, its blending, its texture and how that is sampled, its
// vertices, skinned or not. That draws nothing, and the driver finds nothing wrong in it. The
// programs then draw as they did, and their files stay as they were.
TEST_F(KeptPrograms, ALaterRunPreparesAProgramInTheSettingOfItsFirstDrawWhenThereIsTime) {
  const Ref<Texture2D> glyphs = Texture2D::New(5, 3, TextureFormat::Alpha8, true);
  glyphs->SetPixels(std::vector<Color>(15, Color(1, 1, 1, 1)));
  glyphs->Apply();
  glyphs->set_filterMode(FilterMode::Point);
  const Ref<Mesh> bar = Mesh::New();
  bar->set_vertices({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  bar->SetQuads();
  bar->set_boneWeights(std::vector<BoneWeight>(4, BoneWeight{.weight0 = 1}));
  bar->set_bindposes({Matrix4x4()});
  const auto draw_both = [&] {
    DrawAnew();
    const Ref<Material> textured = Material::New(Shader::FromText(kTexturedShader));
    textured->set_mainTexture(glyphs);
    const Handle<MeshRenderer> quad = NewQuad({0, 0, 16, 16}, textured, -1);
    const Handle<GameObject> bone = NewObject("bone");
    bone->transform().set_position({40, 40, 0});
    const Handle<SkinnedMeshRenderer> skin = NewObject("skin")->AddComponent<SkinnedMeshRenderer>();
    skin->set_sharedMesh(bar);
    skin->set_bones({bone->get_transform()});
    skin->set_sharedMaterial(Material::New(Shader::FromText(kOtherShader)));
    RunFrames();
    const std::vector<Color32> pixels = {window.Pixel(5, 5), window.Pixel(45, 45),
                                         window.Pixel(30, 30)};
    Object::DestroyImmediate(GameObject::Of(quad));
    Object::DestroyImmediate(GameObject::Of(skin));
    Object::DestroyImmediate(bone);
    return pixels;
  };
  const std::vector<Color32> drawn = draw_both();
  EXPECT_THAT(drawn[0], Shows(Color(0, 1, 0, 1)));
  EXPECT_THAT(drawn[1], Shows(kBlue));
  EXPECT_THAT(drawn[2], Shows(kOrange));

  const std::filesystem::path later = CopyToALaterRun();
  std::map<std::string, std::string> files;
  for (const std::string& path : Kept(later)) files[path] = base::ReadTextFile(path).value();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(GraphicsDevice::current()->PrepareNext(std::chrono::microseconds(0)),
            Preparation::kNoneThatFits);
  EXPECT_EQ(PrepareAll(), 3);
  EXPECT_EQ(GraphicsDevice::current()->PrepareNext(kAllTheTime), Preparation::kNoneLeft);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_THAT(window.Pixel(45, 45), Shows(kBlue)) << "the last frame, untouched";

  EXPECT_EQ(draw_both(), drawn);
  for (const auto& [path, bytes] : files) {
    EXPECT_TRUE(base::ReadTextFile(path) == bytes) << "the first draw was as its file says";
  }
  EXPECT_TRUE(log.TakeErrors().empty());
}

}  // namespace
}  // namespace OrvanEngine
