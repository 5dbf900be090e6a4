/*
 * Installs Lua helpers that collect lines in the global table `notes`, which TakeNotes reads and
 * empties. Both the helpers and the reference to `Client` belong to one VM, hence the new call
 * after a restart.
 */
#include "support/script-notes/noting_scripts_test.h"

namespace test {

void NotingScriptsTest::DefineNotes() {
  // Show rounds to three decimals: 1.23456 becomes floor(1235.06) / 1000, so 1.235.
  vm.Run(R"lua(
    Client, notes = {}, {}

    local function Show(value)
      local kind = type(value)
      if kind == "number" then return tostring(math.floor(value * 1000 + 0.5) / 1000) end
      return (kind == "table" or kind == "userdata") and kind or tostring(value)
    end

    function Note(...)
      local words = {}
      for i = 1, select("#", ...) do words[i] = Show((select(i, ...))) end
      notes[#notes + 1] = table.concat(words, " ")
    end

    function Noter(name)
      return function(...) Note(name, ...) end
    end
  )lua");
  // Only after the chunk has run does the global exist.
  client::LuaInstance::instance().client_table_ref = client::LuaRef::Global("Client");
}

std::vector<std::string> NotingScriptsTest::TakeNotes() {
  const client::LuaState lua = vm.lua();
  lua.GetGlobal("notes");
  std::vector<std::string> notes = lua.ToStringArray(-1);
  lua.Pop();
  vm.Run("notes = {}");
  return notes;
}

}  // namespace test
