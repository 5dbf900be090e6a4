#pragma once

#include <string>

#include <clang-c/Index.h>

// The names of parameter types that the program's own descriptions cannot work out.

namespace typegen {

/// The spellings of a function's parameters for the names of overloads, joined by commas: a
/// delegate by the name of its alias ("TimerEventHandle"), a generic collection by its name and
/// arguments ("BetterList_Color_"), and nothing for the others. Empty when none needs one.
std::string DeclaredSpellingsOf(CXCursor function);

}  // namespace typegen
