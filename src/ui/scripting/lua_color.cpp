/*
 * Gives scripts functions to make, compare and parse colours, and two setters that overwrite the
 * shared SkillRed and SkillBlue, so whatever reads those afterwards gets the new value.
 */
#include "ui/scripting/lua_color.h"

#include "script-host/libraries/library_values.h"
#include "ui/common/vexa_math.h"

namespace client {

using OrvanEngine::Color;

namespace {

Carried<Color> Get(float r, float g, float b, float a) { return {{r, g, b, a}}; }
bool Equal(Color a, Color b) { return a == b; }
Carried<Color> StringToColor(std::string_view text) { return {VEXAMath::StringToColor(text)}; }

/// Gives the script its text back.
template <Color* kColor>
int SetFromText(LuaState lua) {
  *kColor = VEXAMath::StringToColor(lua.ToStringView(-1));
  // The text was read from the top of the stack without being popped, so reporting one result
  // returns it with no push. An empty stack has nothing to return.
  return lua.GetTop() > 0 ? 1 : 0;
}

}  // namespace

void LuaColor::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaColor",
                            {
                                {"Get", Entry<&Get>},
                                {"Equal", Entry<&Equal>},
                                {"StringToColor", EntryFromTop<&StringToColor>},
                                {"SetSkillRedColor", Entry<&SetFromText<&SkillRed>>},
                                {"SetSkillBlueColor", Entry<&SetFromText<&SkillBlue>>},
                            });
}

}  // namespace client
