// What the generator makes of sound headers is tested where it is used, in tests/base/types.

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/file.h"
#include "support/temp_folder.h"

namespace {

class Typegen : public testing::Test {
 protected:
  /// Describes a class with these members, which stand on line 3. Returns the complaint, if any.
  std::string Describe(const std::string& members) {
    const std::string header = folder.Write(
        "src/thing.h",
        "#include \"base/host_object.h\"\nstruct Other; class Thing : public HostObject {\n" +
            members + "\n};\n");
    const std::string command = std::string(TYPEGEN " things ") + output + " " + folder.path() +
                                " " + header + " -- -I" SOURCE_FOLDER " 2>" + folder / "errors";
    return std::system(command.c_str()) == 0 ? "" : base::ReadTextFile(folder / "errors").value();
  }

  const test::TempFolder folder;
  const std::string output = folder / "things.cpp";
};

TEST_F(Typegen, AHeaderThatItCannotUnderstandFailsWithFileAndLine) {
  for (const char* members : {"int broken(", "public: void Use(const Other& other);",
                              "SK_AUTHORED int* pointer_;", "SK_HANDLER void OnTwo(int, int);"}) {
    EXPECT_THAT(Describe(members + std::string(";")), testing::HasSubstr("thing.h:3")) << members;
  }
}

TEST_F(Typegen, LeavesItsOutputAloneWhenThatWouldNotChange) {
  ASSERT_EQ(Describe("public: int speed;"), "");
  const auto written = std::filesystem::last_write_time(output);
  ASSERT_EQ(Describe("public: int speed; private: int secret_;"), "");
  EXPECT_TRUE(std::filesystem::last_write_time(output) == written);
}

}  // namespace
