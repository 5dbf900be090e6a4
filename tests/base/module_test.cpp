#include "base/module.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <elf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/error.h"
#include "base/file.h"

namespace base {
namespace {

using ::testing::HasSubstr;

constexpr char kWhat[] = "Tests are unavailable";
using Entry = int (*)();

std::string BesideTheProgram(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

/// Copies of the tests' module beside the program, under names of this process, gone with it.
class Modules : public ::testing::Test {
 protected:
  ~Modules() override {
    for (const std::string& name : names_) std::filesystem::remove(BesideTheProgram(name));
  }

  /// Writes those bytes beside the program under a name of its own, and returns that name.
  std::string Put(const std::string& tag, std::string_view bytes) {
    const std::string name = "skirmish-test-" + std::to_string(getpid()) + "-" + tag + ".so";
    WriteFileAtomically(BesideTheProgram(name), bytes);
    names_.push_back(name);
    return name;
  }

  static int Call(const Module& module) {
    return reinterpret_cast<Entry>(module.Entry("SkirmishTestModuleEntry"))();
  }

  static std::string FailureOf(const std::string& name) {
    try {
      Module module(name.c_str(), kWhat);
      return "it loaded";
    } catch (const Error& error) {
      return error.what();
    }
  }

  const std::string whole_ = ReadTextFile(BesideTheProgram("skirmish-test-module.so")).value_or("");

 private:
  std::vector<std::string> names_;
};

/// Where a copy that stopped part way may end: within the header or the program headers, or short
/// of the last byte of any loadable segment.
std::vector<std::size_t> Cuts(std::string_view module) {
  Elf64_Ehdr header;
  std::memcpy(&header, module.data(), sizeof header);
  std::vector<std::size_t> cuts = {0,
                                   3,
                                   20,
                                   sizeof header - 1,
                                   sizeof header,
                                   header.e_phoff + header.e_phnum * sizeof(Elf64_Phdr) - 1};
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    std::memcpy(&segment, module.data() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type != PT_LOAD || segment.p_filesz == 0) continue;
    cuts.push_back(segment.p_offset + segment.p_filesz / 2);
    cuts.push_back(segment.p_offset + segment.p_filesz - 1);
  }
  return cuts;
}

TEST_F(Modules, OneCutShortAnywhereTheLoaderReadsIsRefusedAndAWholeOneLoads) {
  ASSERT_GT(whole_.size(), sizeof(Elf64_Ehdr)) << "the build writes the module beside the tests";
  EXPECT_EQ(Call(Module(Put("whole", whole_).c_str(), kWhat)), 42);
  for (const std::size_t cut : Cuts(whole_)) {
    const std::string name = Put("cut", whole_.substr(0, cut));
    EXPECT_EQ(FailureOf(name), fmt::format("{}: {} is cut short", kWhat, name)) << cut;
  }

  std::string other_cpu = whole_;
  other_cpu[offsetof(Elf64_Ehdr, e_machine)] ^= 1;
  std::string other_class = whole_;
  other_class[EI_CLASS] = ELFCLASS32;
  for (const auto& [what, bytes] : {std::pair("another CPU's", other_cpu),
                                    {"a 32-bit one", other_class},
                                    {"no module", std::string("hello, this is text")}}) {
    const std::string name = Put("foreign", bytes);
    EXPECT_EQ(FailureOf(name), fmt::format("{}: {} is not a module for this CPU", kWhat, name))
        << what;
  }
  EXPECT_THAT(FailureOf("skirmish-test-missing.so"), HasSubstr("there is no "));
}

// Each load checks the file that is then at the path, and loads the file that it checked, while
// the one that an earlier load took stays as it was.
TEST_F(Modules, AModuleRenamedOverIsCheckedAtTheNextLoad) {
  const std::string name = Put("renamed", whole_);
  const Module first(name.c_str(), kWhat);
  std::filesystem::rename(BesideTheProgram(Put("cut", whole_.substr(0, Cuts(whole_).back()))),
                          BesideTheProgram(name));
  EXPECT_EQ(FailureOf(name), fmt::format("{}: {} is cut short", kWhat, name));
  EXPECT_EQ(Call(first), 42);

  std::filesystem::rename(BesideTheProgram(Put("copy", whole_)), BesideTheProgram(name));
  const Module second(name.c_str(), kWhat);
  EXPECT_EQ(Call(second), 42);
  EXPECT_NE(first.Entry("SkirmishTestModuleEntry"), second.Entry("SkirmishTestModuleEntry"))
      << "the file now there, loaded apart";
}

// The loader knows a module by the name of the descriptor that it was loaded from, and takes a
// later load of that name for it: a name must never lead to another module while the first is
// loaded, whoever loaded it last.
TEST_F(Modules, TwoLoadsOfAFileShareItAndAnotherFileIsNeverTakenForIt) {
  const std::string one = Put("one", whole_);
  const std::string other = Put("other", whole_);
  auto first = std::make_unique<Module>(one.c_str(), kWhat);
  const Module again(one.c_str(), kWhat);
  void* const entry = again.Entry("SkirmishTestModuleEntry");
  EXPECT_EQ(first->Entry("SkirmishTestModuleEntry"), entry);
  first.reset();
  EXPECT_EQ(Call(again), 42) << "still loaded";
  for (int i = 0; i < 3; ++i) {
    const Module apart(other.c_str(), kWhat);
    EXPECT_NE(apart.Entry("SkirmishTestModuleEntry"), entry) << i;
  }
}

}  // namespace
}  // namespace base
