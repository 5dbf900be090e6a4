// What a script computes must be the same, bit for bit, on every CPU that a player may have. These
// tests run on x86-64 and, under emulation, on arm64, and compare what the scripts print with what
// they printed on x86-64 when the fixtures were made. Each also leaves its text in the build
// folder, so that the two builds' can be compared byte for byte.

#include <gtest/gtest.h>

#include "base/file.h"
#include "network/records/lua_record_file.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "script-host/libraries/host_vector3.h"
#include "script-host/support/math_util.h"
#include "support/script/script_vm.h"

namespace test {
namespace {

using client::Entry;

// What a number becomes on its way to the host, and back.
int HostInt(int value) { return value; }
float HostFloat(float value) { return value; }
double HostDouble(double value) { return value; }
std::string HostText(std::string text) { return text; }

std::string Fixture(std::string_view name) {
  return base::ReadTextFile(SKIRMISH_FIXTURES + std::string(name)).value_or("");
}

/// Leaves the text beside the build's tests, and compares it with the fixture, line by line, so
/// that a failure shows the first result that differs.
void ExpectFixture(std::string_view name, const std::string& text) {
  base::WriteFileAtomically(SKIRMISH_RESULTS + std::string(name), text);
  const std::string expected = Fixture(name);
  if (text == expected) return;
  std::size_t line = 1, start = 0;
  while (start < text.size() && start < expected.size()) {
    const std::size_t end = text.find('\n', start), expected_end = expected.find('\n', start);
    if (text.compare(start, end - start, expected, start, expected_end - start) != 0) {
      ADD_FAILURE() << name << ", line " << line << ":\n  got      "
                    << text.substr(start, end - start) << "\n  expected "
                    << expected.substr(start, expected_end - start);
      return;
    }
    start = end + 1;
    ++line;
  }
  ADD_FAILURE() << name << " has " << text.size() << " bytes, where " << expected.size()
                << " were expected";
}

}  // namespace

TEST(Determinism, NumbersAreTheSameOnEveryCpu) {
  ScriptVm vm;
  client::LuaWrapper::RegisterToLua(vm.lua(), "Host",
                                    {{"Int", Entry<&HostInt>},
                                     {"Float", Entry<&HostFloat>},
                                     {"Double", Entry<&HostDouble>},
                                     {"Text", Entry<&HostText>}});
  vm.SetGlobal("script", Fixture("numbers.lua"));
  ExpectFixture("numbers.expected", vm.Eval<std::string>("assert(loadstring(script))()"));
}

TEST(Determinism, HostMathsIsTheSameOnEveryCpu) {
  ScriptVm vm;
  vm.Publish<OrvanEngine::Vector2, OrvanEngine::Vector3, OrvanEngine::Quaternion,
             client::MathUtil>();
  client::HostVector3::RegisterToLua(vm.lua());
  vm.SetGlobal("script", Fixture("host_maths.lua"));
  ExpectFixture("host_maths.expected", vm.Eval<std::string>("assert(loadstring(script))()"));
}

TEST(Determinism, LuasOwnExamplesPrintWhatDebiansBuildPrints) {
  ScriptVm vm;
  vm.SetGlobal("script", Fixture("stock.lua"));
  vm.SetGlobal("examples", std::string(SKIRMISH_LUA_EXAMPLES));
  ExpectFixture("stock.expected", vm.Eval<std::string>("assert(loadstring(script))(examples)"));
}

TEST(Determinism, TheSampleBattleReplaysToItsRecordedEnd) {
  ScriptVm vm;
  client::LuaRecordFile::RegisterToLua(vm.lua());
  vm.SetGlobal("script", Fixture("replay.lua"));
  vm.SetGlobal("record", std::string(SKIRMISH_FIXTURES) + "sample_battle.wqdm");
  vm.SetGlobal("content", std::string(SKIRMISH_SAMPLE_CONTENT));
  ExpectFixture("sample_battle.expected",
                vm.Eval<std::string>("assert(loadstring(script))(record, content)"));
}

}  // namespace test
