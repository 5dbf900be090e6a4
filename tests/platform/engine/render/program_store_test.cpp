#include <algorithm>
#include <filesystem>

#include "base/file.h"
#include "platform/engine/render/material.h"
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
    while (GraphicsDevice::current()->PrepareNext()) ++prepared;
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
  const auto damaged_binary = [](std::string bytes) {
    for (std::size_t i = bytes.size() - 64; i < bytes.size(); ++i) bytes[i] = '\x5a';
    return bytes;
  };
  const auto other_driver = [](std::string bytes) {
    constexpr std::size_t kVendor = 19 + 8;  // After the file's first line and the key's size.
    bytes[kVendor] ^= 1;
    return bytes;
  };
  const auto cut = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
  for (const auto& [what, spoilt] : {std::pair("a damaged binary", damaged_binary(good)),
                                     {"another driver's", other_driver(good)},
                                     {"half a file", cut(good)},
                                     {"no file of ours", std::string("hello")}}) {
    base::WriteFileAtomically(path, spoilt);
    DrawAnew();
    EXPECT_THAT(window.Pixel(10, 10), Shows(kOrange)) << what;
    EXPECT_EQ(base::AsText(base::ReadFile(path).value()), good) << what;
  }
  EXPECT_TRUE(log.TakeErrors().empty());
}

// A later run, in its own data folder, prepares what an earlier one kept and it has not drawn yet,
// each program once, and that draws nothing and leaves the next frames as they would be. The
// shader that asks for a prepared program takes it, and reads its file no more.
TEST_F(KeptPrograms, ALaterRunPreparesWhatItHasNotDrawnOnceAndDrawsNothing) {
  DrawAnew(kOtherShader);
  DrawAnew();
  EXPECT_EQ(PrepareAll(), 0) << "this run drew both";
  const std::filesystem::path later = folder / "later";
  std::filesystem::create_directories(later);
  std::filesystem::copy(folder / "data/programs", later / "programs");
  base::WriteFileAtomically((later / "programs/0000000000000000").string(), "hello");
  Application::SetFolders(folder / "package", later);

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

}  // namespace
}  // namespace OrvanEngine
