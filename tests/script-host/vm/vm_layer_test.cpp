/*
 * Checks the changes to Lua's standard libraries: where require looks, how scripts are named in
 * errors, the replaced math functions, the Buffer type, and which chunks the loaders accept.
 * Scripts come from a temporary folder or from the pack, and run through Show for results or
 * ErrorOf for the message raised. Where host memory is involved, the host pins bytes and the
 * script copies from their address.
 */
#include <filesystem>

#include "base/file.h"
#include "script-host/vm/vm_test.h"
#include "support/temp_folder.h"

// What the VM layer adds to the standard libraries.

namespace client {
namespace {

using VmLayerTest = VmTest;

TEST_F(VmLayerTest, RequireSearchesThePathAndThenThePack) {
  const test::TempFolder loose;
  loose.Write("UI/Shop.txt", "return 'loose'");
  vm.AddToPack("UI/Shop.txt", "return 'packed'");
  vm.AddToPack("UI/Bag.txt", "\xEF\xBB\xBFreturn 'bag of ' .. ...");
  vm.AddToPack("Broken.txt", "\nnot lua");
  LuaRef::Global("package").Set("path", loose / "?.txt");

  // The loose file wins over the packed one. A module gets its name as written, so the dotted and
  // the slashed spelling load the same entry twice; the byte order mark before its text is
  // skipped.
  EXPECT_EQ(vm.Show("require 'UI.Shop', require 'UI.Bag', require 'UI/Bag'"),
            "loose,bag of UI.Bag,bag of UI/Bag");
  EXPECT_THAT(vm.ErrorOf("require 'Nothing'"), HasSubstr("no pack entry 'Nothing.txt'"));
  EXPECT_THAT(vm.ErrorOf("require 'Broken'"), HasSubstr("Broken.txt:2:"));
}

TEST_F(VmLayerTest, AScriptIsNamedAfterItsSourceWhereThePackKnowsIt) {
  vm.AddToPack("Broken.txt", "\nnot lua");
  vm.AddToPack("Other.txt", "\nnot lua");
  // A tab separates an entry from its source. The line without one is passed over, and an entry
  // that is not listed keeps its own name.
  vm.AddToPack("source_files", "Broken.txt\tgame/Broken.lua\nno tab here\n");
  EXPECT_THAT(vm.ErrorOf("require 'Broken'"), HasSubstr("game/Broken.lua:2:"));
  EXPECT_THAT(vm.ErrorOf("require 'Other'"), HasSubstr("Other.txt:2:"));
  // An update may bring a new table.
  vm.AddToPack("source_files", "Broken.txt\tmoved/Broken.lua\n");
  EXPECT_THAT(vm.ErrorOf("require 'Broken'"), HasSubstr("moved/Broken.lua:2:"));
}

TEST_F(VmLayerTest, RandomNumbersAreTheSameEverywhere) {
  // The generator's first outputs for the seed 1 are 1791095845, 4282876139 and 3093770124.
  vm.Run("math.randomseed(1)");
  // The second output divided by 2^32 is 0.99718; times 1000 and cut it is 997, and 1 more is 998.
  // The third is 0.72032; times the 21 values from -10 to 10 it is cut to 15, and -10 + 15 is 5.
  EXPECT_EQ(vm.Show("math.random() * 2^32, math.random(1000), math.random(-10, 10)"),
            "1791095845,998,5");
  EXPECT_THAT(vm.ErrorOf("math.random(3, 2)"), HasSubstr("interval is empty"));
}

TEST_F(VmLayerTest, ReplacedMathFunctionsAreTheRightOnes) {
  // The fourteen values all differ, so a function swapped with another would show. The signs
  // matter to atan2(1, -2): the angle is 2.677945, not the -0.463648 of atan(-0.5).
  EXPECT_EQ(vm.Eval<std::string>(R"(('%.6f '):rep(14):format(
      math.sin(1), math.cos(1), math.tan(1), math.asin(0.5), math.acos(0.5), math.atan(2),
      math.atan2(1, -2), math.sinh(1), math.cosh(1), math.tanh(1), math.exp(1), math.log(2),
      math.log10(2), math.pow(2, 0.5)))"),
            "0.841471 0.540302 1.557408 0.523599 1.047198 1.107149 2.677945 1.175201 1.543081 "
            "0.761594 2.718282 0.693147 0.301030 1.414214 ");
}

TEST_F(VmLayerTest, ABufferWritesLittleEndianAndReadsItBack) {
  vm.SetGlobal("id", std::int64_t{0x0102030405060708});
  vm.Run("b = Buffer.New('x'):WriteInt16(-2):WriteUInt32(4e9):WriteInt64(id):WriteDouble(0.1)");
  // 1 + 2 + 4 + 8 + 8 bytes make 23. After the x, which is 120, comes -2 as 254 and 255, and then
  // the lowest byte of 4e9, which is 0.
  EXPECT_EQ(vm.Show("#b, b:ToString():byte(1, 4)"), "23,120,254,255,0");
  EXPECT_EQ(vm.Show("b:ReadBytes(1), b:ReadInt16(), b:ReadUInt32(), b:ReadInt64() == id, "
                    "b:ReadDouble() == 0.1, b:Remaining()"),
            "x,-2,4000000000,true,true,0");

  // Everything has been read by now, and 24 is one past the length. A NaN position, a negative
  // count and a foreign userdata are refused as well.
  for (const char* wrong : {"b:ReadUInt8()", "b:Seek(24)", "b:Seek(0/0)", "b:ReadBytes(-1)",
                            "Buffer.Length(io.stdout)", "Buffer.Copy(b, 24)"}) {
    EXPECT_NE(vm.ErrorOf(wrong), "") << wrong;
  }
  // Finalizing by hand empties the buffer but leaves it usable.
  EXPECT_EQ(vm.Show("getmetatable(b).__gc(b), #b:WriteInt8(1)"), "nil,1");
}

TEST_F(VmLayerTest, AnAddressIsReadableOnlyWhilePinnedAndWithinItsLength) {
  const base::Bytes body = base::ToBytes("hello");
  const LuaState lua = vm.lua();
  {
    // The address can be read while this object lives. The call leaves it on the stack, and
    // SetGlobal takes it from there.
    const PinnedBytes pin = lua.NewUnManageMem(body);
    lua.SetGlobal("address");
    EXPECT_EQ(vm.Show("Buffer.Copy(address, 4):ToString()"), "hell");
    EXPECT_NE(vm.ErrorOf("Buffer.Copy(address, 6)"), "");
  }
  EXPECT_NE(vm.ErrorOf("Buffer.Copy(address, 1)"), "");

  const StackGuard guard(lua);
  vm.Run("buffer = Buffer.New('hello')");
  lua.GetGlobal("buffer");
  EXPECT_EQ(lua.CopyBytesFromUnManaged(-1, 5), body);
  EXPECT_THROW(lua.CopyBytesFromUnManaged(-1, 6), base::Error);
  EXPECT_THROW(lua.CopyBytesFromUnManaged(-1, -1), base::Error);
  lua.GetGlobal("address");
  // An address that is no longer pinned gives no bytes, whereas a wrong length for a buffer
  // throws.
  EXPECT_EQ(lua.CopyBytesFromUnManaged(-1, 5), std::nullopt);
}

TEST_F(VmLayerTest, LoadersTakeSourceTextOnly) {
  const test::TempFolder folder;
  vm.SetGlobal("source", folder.Write("source.lua", "#!/bin/lua\nreturn (... or 0) + 1"));
  vm.Run(
      "local f = assert(io.open(source .. '.out', 'wb')) "
      "f:write(string.dump(function() return 'dumped' end)) f:close() "
      "binary = source .. '.out' "
      "dumped = string.dump(function() return 'dumped' end)");

  // Each is given a precompiled chunk, and answers as for any chunk that does not load.
  for (const char* refused : {"loadstring(dumped)", "loadstring(dumped, 'name')",
                              "load(function() local d = dumped; dumped = nil; return d end)",
                              "load(coroutine.wrap(function() for i = 1, #dumped do "
                              "coroutine.yield(dumped:sub(i, i)) end end))",
                              "loadfile(binary)"}) {
    EXPECT_THAT(vm.Show(refused), testing::AllOf(StartsWith("nil,"), HasSubstr("binary chunk")))
        << refused;
    // One of the loaders sets dumped to nil, so it is made anew for the next round.
    vm.Run("dumped = string.dump(function() return 'dumped' end)");
  }
  EXPECT_THAT(vm.ErrorOf("dofile(binary)"), HasSubstr("binary chunk"));

  // Source text still loads, in pieces and from files; a first line of '#' still counts.
  EXPECT_EQ(vm.Show("loadstring('return ...')(7), load(coroutine.wrap(function() "
                    "coroutine.yield('return ') coroutine.yield('8') end))()"),
            "7,8");
  // The first line of the file begins with # and is skipped. The chunk gets 1 from the first call
  // and nothing from dofile, hence 1 + 1 and 0 + 1.
  EXPECT_EQ(vm.Show("loadfile(source)(1), dofile(source)"), "2,1");
  EXPECT_THAT(vm.Show("loadstring('return +')"), StartsWith("nil,"));
  EXPECT_THAT(vm.Show("load(function() return {} end)"), HasSubstr("must return a string"));

  // A file that cannot be opened says why.
  vm.SetGlobal("missing", folder / "missing.lua");
  // The slash binds tighter than the plus, so the folder is joined to a name that already carries
  // the reason.
  const std::string reason = "cannot open " + folder / "missing.lua: No such file or directory";
  EXPECT_EQ(vm.Show("loadfile(missing)"), "nil," + reason);
  EXPECT_EQ(vm.ErrorOf("dofile(missing)"), reason);
}

TEST_F(VmLayerTest, RequireAndTheHostTakeSourceTextOnlyFromTheDataFolderAndThePack) {
  constexpr const char* kRefusal = "attempt to load a binary chunk: only source text is loaded";
  const test::TempFolder loose;
  vm.SetGlobal("loose", loose / "Loose.txt");
  vm.Run(
      "local f = assert(io.open(loose, 'wb')) "
      "f:write(string.dump(function() ran = true end)) f:close()");
  // Taken from the file, since Eval<std::string> ends a text at its first zero byte and a chunk
  // can contain such bytes.
  const std::string dumped(base::AsText(base::ReadFile(loose / "Loose.txt").value()));
  vm.AddToPack("Packed.txt", dumped);
  vm.AddToPack("Marked.txt", "\xEF\xBB\xBF" + dumped);
  LuaRef::Global("package").Set("path", loose / "?.txt");

  // The last two call the searchers for the path and for the pack directly, without require around
  // them.
  for (const char* refused : {"require 'Loose'", "require 'Packed'", "require 'Marked'",
                              "package.loaders[2]('Loose')", "package.loaders[3]('Packed')"}) {
    EXPECT_THAT(vm.ErrorOf(refused), HasSubstr(kRefusal)) << refused;
  }
  EXPECT_EQ(vm.lua().L_DoFile("Packed.txt"), core::ThreadStatus::LUA_ERRRUN);
  EXPECT_EQ(vm.lua().L_DoString(dumped), core::ThreadStatus::LUA_ERRSYNTAX);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(kRefusal), HasSubstr(kRefusal)));
  EXPECT_EQ(vm.Show("ran"), "nil");
}

TEST_F(VmLayerTest, RequireLoadsNoNativeModuleFromTheWorkingFolder) {
  const test::TempFolder folder;
  folder.Write("native.so", "a library that would run as the process");
  const std::filesystem::path working = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is put back before anything is checked.
  std::filesystem::current_path(folder.path());
  const std::string error = vm.ErrorOf("require 'native'");
  // For a dotted name, Lua's standard searchers would also try a native library named after the
  // first part.
  const std::string root_error = vm.ErrorOf("require 'native.part'");
  std::filesystem::current_path(working);

  EXPECT_EQ(vm.Show("package.cpath"), "");
  EXPECT_THAT(error, HasSubstr("module 'native' not found"));
  EXPECT_THAT(error, testing::Not(HasSubstr(".so")));
  EXPECT_THAT(root_error, testing::Not(HasSubstr(".so")));
}

}  // namespace
}  // namespace client
