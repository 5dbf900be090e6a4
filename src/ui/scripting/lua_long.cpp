/*
 * Lets scripts show, convert, compare and calculate with 64-bit values that they hold as Long or
 * Id. Small functions do the work on the wrapped value, and RegisterToLua binds them by name, with
 * templates serving both kinds. Results that leave these kinds become text, a float or a 32-bit
 * integer, and can lose digits on the way.
 */
#include "ui/scripting/lua_long.h"

#include "resources/tables/wdb_data.h"
#include "script-host/libraries/library_values.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

void ShowLong(UILabel& label, Long number) { label.set_text(std::to_string(number.value)); }

void ShowLableWithLong(UILabel& label, Long number, std::string_view prefix,
                       std::string_view suffix) {
  label.set_text(fmt::format("{}{}{}", prefix, number.value, suffix));
}

Long GetDataLong(const WDBData& table, int index, int field) {
  return {table.GetData<std::int64_t>(index, field)};
}

template <class Kind>
std::string ToText(Kind number) {
  return std::to_string(number.value);
}

// A float holds whole numbers exactly only up to 16,777,216; 16,777,217 comes out as 16,777,216.
template <class Kind>
float ToNumber(Kind number) {
  return static_cast<float>(number.value);
}

// Gives -1, 0 or 1 without a subtraction, which could overflow. The entries named as equality
// tests return this too, so equal values give 0, which Lua counts as true: scripts must compare
// the result with 0.
int Compare(std::int64_t a, std::int64_t b) { return (a > b) - (a < b); }

template <class Kind>
int CompareSame(Kind a, Kind b) {
  return Compare(a.value, b.value);
}

template <class Kind>
int CompareWithInteger(Kind a, int b) {
  return Compare(a.value, b);
}

int ModLongId(Id id, int n) {
  if (n == -1) return 0;  // The least id would trap.
  // The remainder takes the sign of the id, so -7 by 3 gives -1. For n of 0 the id itself is cut
  // to its low 32 bits: 4294967301 gives 5.
  return static_cast<int>(n == 0 ? id.value : id.value % n);
}

Id AddLongId(Id id, int n) { return {WrappingAdd(id.value, n)}; }

int LongSub(Id a, Id b) {
  int difference = 0;
  // The builtin checks the exact difference against the 32-bit result: 5000000000 less 4999999990
  // gives 10, while 5000000000 less 0 fails.
  if (__builtin_sub_overflow(a.value, b.value, &difference)) {
    base::Fail("{} less {} does not fit in 32 bits", a.value, b.value);
  }
  return difference;
}

float IntSubLong(int a, Long b) { return static_cast<float>(WrappingSubtract(a, b.value)); }
// The quotient is cut to 32 bits: 10000000000 by 2 gives 705032704, not 5000000000.
int LongDivisionInt(Long a, int b) { return static_cast<int>(WrappingDivide(a.value, b)); }

// The limit comes first in the call, and a time equal to it gives false.
bool CurTimeCompareSomeTime(Decimal limit, Id time) { return time.value < limit.value; }

Long IntToLong(int number) { return {number}; }
Id StringToLongId(Decimal text) { return {text.value}; }

}  // namespace

void LuaLong::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaLong",
                            {
                                {"ShowLong", EntryFromTop<&ShowLong>},
                                {"ShowLableWithLong", EntryFromTop<&ShowLableWithLong>},
                                {"ToString", Entry<&ToText<Long>>},
                                {"GetDataLong", EntryFromTop<&GetDataLong>},
                                {"ToStringByLongID", Entry<&ToText<Id>>},
                                {"ModLongId", Entry<&ModLongId>},
                                {"AddLongId", Entry<&AddLongId>},
                                {"LongIsEqual", Entry<&CompareWithInteger<Long>>},
                                {"LongIsEqualLong", Entry<&CompareSame<Long>>},
                                {"LongIdIsEqualLongId", Entry<&CompareSame<Id>>},
                                {"LongIdIsEqual", Entry<&CompareWithInteger<Id>>},
                                {"LongToInt", Entry<&ToNumber<Long>>},
                                {"LongIdToInt", Entry<&ToNumber<Id>>},
                                {"LongSub", Entry<&LongSub>},
                                {"IntSubLong", Entry<&IntSubLong>},
                                {"CurTimeCompareSomeTime", Entry<&CurTimeCompareSomeTime>},
                                {"IntToLong", Entry<&IntToLong>},
                                {"StringToLongId", Entry<&StringToLongId>},
                                {"LongDivisionInt", Entry<&LongDivisionInt>},
                            });
}

}  // namespace client
