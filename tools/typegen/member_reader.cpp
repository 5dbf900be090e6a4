/*
 * Walks the members of one class and adds those that scripts or templates can reach to its Type,
 * as names paired with C++ expressions. Read decides whether each member is visible to scripts,
 * ReadMember sends it to the reader for its kind, and these use CanCross or CrossingOf to drop
 * what cannot cross. Fields marked "authored" and methods marked "handler" are kept even when
 * hidden from scripts, and raise an error when they do not qualify. The implicit constructor comes
 * last because it depends on what was found before.
 */
#include "member_reader.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "crossing.h"
#include "spelling.h"

namespace typegen {
namespace {

// "+" and "-" are in both maps; ReadOperator picks the map by the number of operands. Operators in
// neither, such as "[]" or "+=", are left out.
const std::map<std::string, std::string> kUnaryOperators = {
    {"+", "op_UnaryPlus"}, {"-", "op_UnaryNegation"}, {"!", "op_LogicalNot"}};

const std::map<std::string, std::string> kBinaryOperators = {{"+", "op_Addition"},
                                                             {"-", "op_Subtraction"},
                                                             {"*", "op_Multiply"},
                                                             {"/", "op_Division"},
                                                             {"%", "op_Modulus"},
                                                             {"==", "op_Equality"},
                                                             {"!=", "op_Inequality"},
                                                             {"<", "op_LessThan"},
                                                             {"<=", "op_LessThanOrEqual"},
                                                             {">", "op_GreaterThan"},
                                                             {">=", "op_GreaterThanOrEqual"}};

constexpr std::string_view kOperator = "operator";

// Canonical spellings, so they hold without the aliases that the header used.
std::vector<std::string> ParametersOf(CXCursor function) {
  const CXType type = clang_getCursorType(function);
  std::vector<std::string> parameters;
  for (int i = 0; i < clang_getNumArgTypes(type); ++i) {
    parameters.push_back(Spell(clang_getArgType(type, i)));
  }
  return parameters;
}

// The character after the prefix tells "operator+" from ordinary names such as "operators" or
// "operator_id".
bool IsOperator(const std::string& name) {
  return name.starts_with(kOperator) && name.size() > kOperator.size() &&
         !std::isalnum(name[kOperator.size()]) && name[kOperator.size()] != '_';
}

// Deleted functions count as not available, and deprecated members are left out with them.
bool IsUsable(CXCursor member) {
  return clang_getCursorAvailability(member) != CXAvailability_NotAvailable &&
         clang_getCursorAvailability(member) != CXAvailability_Deprecated;
}

/// Whether this is the statement SK_HOST_SECTION.
bool StartsHostSection(CXCursor member) {
  // The mark is recognised by the assertion's message, a string literal whose spelling includes
  // its quotes.
  return member.kind == CXCursor_StaticAssert &&
         std::ranges::any_of(ChildrenOf(member),
                             [](CXCursor child) { return NameOf(child) == "\"host-only\""; });
}

/// A function pointer that takes the parameters as `a` and `b` and returns the expression.
std::string Lambda(const std::vector<std::string>& parameters, const std::string& expression) {
  // Needs at least one parameter. With {"const Vec&", "float"} and "a * b" this gives +[](const
  // Vec& a, float b) { return (a * b); }, where the leading plus turns the lambda into a plain
  // function pointer.
  const std::string second = parameters.size() > 1 ? ", " + parameters[1] + " b" : "";
  return fmt::format("+[]({} a{}) {{ return ({}); }}", parameters[0], second, expression);
}

// Serves one class. It keeps the whole member list, since overloads and the implicit constructor
// can be judged only with all members in view.
class MemberReader {
 public:
  MemberReader(CXCursor body, std::string owner, bool with_constructors, Type& type)
      : members_(ChildrenOf(body)),
        owner_(std::move(owner)),
        is_generic_(body.kind == CXCursor_ClassTemplate),
        with_constructors_(with_constructors),
        type_(type) {}

  void Read() {
    bool in_host_section = false;
    for (const CXCursor member : members_) {
      // A host section lasts until the next access specifier, even one that repeats the current
      // access.
      if (member.kind == CXCursor_CXXAccessSpecifier) in_host_section = false;
      if (StartsHostSection(member)) in_host_section = true;
      if (!IsUsable(member)) continue;
      // Hidden members are passed on as well, with `scripted` false, for the sake of authored
      // fields and handlers.
      ReadMember(member, IsPublic(member) && !in_host_section && !IsAnnotated(member, "host-only"));
    }
    // Must follow the loop: it checks whether a static New has already supplied a constructor.
    AddImplicitConstructor();
  }

 private:
  bool is_value() const { return type_.kind == "kValue"; }

  void ReadMember(CXCursor member, bool scripted) {
    if (member.kind == CXCursor_FieldDecl || member.kind == CXCursor_VarDecl) {
      ReadField(member, scripted);
    } else if (member.kind == CXCursor_CXXMethod && !IsOperator(NameOf(member))) {
      ReadMethod(member, scripted);
    } else if (!scripted) {
      // Fields and ordinary methods are handled above this test because their readers accept some
      // hidden members; nothing below does.
      return;
    } else if (member.kind == CXCursor_Constructor) {
      ReadConstructor(member);
    } else if (member.kind == CXCursor_ConversionFunction) {
      ReadConversion(member);
    } else if (member.kind == CXCursor_CXXMethod && clang_CXXMethod_isConst(member)) {
      // A member operator has its object as the first operand. It is taken by const reference, so
      // operators that are not const are skipped.
      ReadOperator(member, {"const " + owner_ + "&"});
    } else if (member.kind == CXCursor_FriendDecl) {
      // A friend operator has no object of its own, so its operands are just its parameters.
      for (const CXCursor function : ChildrenOf(member)) {
        if (function.kind == CXCursor_FunctionDecl) ReadOperator(function, {});
      }
    }
  }

  // Handles static variables too, which scripts can reach but templates cannot author.
  void ReadField(CXCursor member, bool scripted) {
    const bool marked = IsAnnotated(member, "authored");
    if (!scripted && !marked) return;

    const CXType type = clang_getCanonicalType(clang_getCursorType(member));
    // No pointer to member can be formed for a bit-field, so it is ruled out whatever its type.
    const Crossing crossing =
        clang_Cursor_isBitField(member) ? Crossing::kNone : CrossingOf(type, member);
    const bool read_only = clang_isConstQualifiedType(type);
    const bool authorable =
        crossing == Crossing::kFull && member.kind == CXCursor_FieldDecl && !read_only;
    // A marked field that does not qualify stops the run instead of vanishing from the
    // description.
    if (marked && !authorable) throw HeaderError(member, "templates cannot author this field");
    if (crossing < Crossing::kScripts) return;

    std::string name = NameOf(member);
    const std::string pointer = fmt::format("&{}::{}", owner_, name);
    // A hidden field loses its trailing underscore, so "speed_" is described as "speed". The
    // pointer is built before this and keeps the real name.
    if (!scripted && name.ends_with('_')) name.pop_back();
    // A field that qualifies is authored without any mark; "transient" opts it out.
    type_.fields.push_back(
        {name, pointer, scripted, authorable && !IsAnnotated(member, "transient"), read_only});
  }

  void ReadMethod(CXCursor member, bool scripted) {
    // A handler is described even when scripts cannot see it, and a signature that does not fit is
    // an error. Other methods that are hidden or cannot cross are dropped silently.
    if (IsAnnotated(member, "handler")) {
      if (ParametersOf(member).size() > 1 || !CanCross(member)) {
        throw HeaderError(member, "a handler takes at most one argument, of a type that crosses");
      }
    } else if (!scripted || !CanCross(member)) {
      return;
    }
    // A static method called New is listed as a constructor, which also keeps
    // AddImplicitConstructor from adding one.
    if (NameOf(member) == "New" && clang_CXXMethod_isStatic(member)) {
      type_.constructors.push_back({"new", PointerTo(member), true, DeclaredSpellingsOf(member)});
    } else {
      type_.methods.push_back(
          {NameOf(member), PointerTo(member), scripted, DeclaredSpellingsOf(member)});
    }
  }

  // A name that occurs once needs just its address. For an overloaded one a cast selects the
  // signature, as in static_cast<auto (Foo::*)(int) const -> bool>(&Foo::Has). All members count
  // as namesakes, hidden ones too, since they make the address ambiguous just the same.
  std::string PointerTo(CXCursor method) const {
    const std::string name = NameOf(method);
    const std::string address = fmt::format("&{}::{}", owner_, name);
    const auto namesakes =
        std::ranges::count_if(members_, [&](CXCursor other) { return NameOf(other) == name; });
    if (namesakes == 1) return address;
    // The cast would have to spell the signature in the template's own parameters, which mean
    // nothing outside it.
    if (is_generic_) throw HeaderError(method, "a generic base cannot have overloads for scripts");

    return fmt::format("static_cast<auto ({}*)({}){} -> {}>({})",
                       clang_CXXMethod_isStatic(method) ? "" : owner_ + "::",
                       fmt::join(ParametersOf(method), ", "),
                       clang_CXXMethod_isConst(method) ? " const" : "",
                       Spell(clang_getCursorResultType(method)), address);
  }

  void ReadConstructor(CXCursor member) {
    if (!with_constructors_ || clang_CXXConstructor_isCopyConstructor(member) ||
        clang_CXXConstructor_isMoveConstructor(member) || !CanCross(member)) {
      return;
    }
    const std::vector<std::string> parameters = ParametersOf(member);
    // A value type gets no entry for its constructor without parameters.
    if (is_value() && parameters.empty()) return;
    // A constructor with one parameter that is not explicit becomes a conversion: Color(int) gives
    // a lambda that returns Color(a). An explicit one is listed as a constructor.
    if (is_value() && parameters.size() == 1 &&
        clang_CXXConstructor_isConvertingConstructor(member)) {
      type_.methods.push_back({"op_Implicit", Lambda(parameters, owner_ + "(a)")});
    } else {
      AddConstructor(parameters, DeclaredSpellingsOf(member));
    }
  }

  void AddImplicitConstructor() {
    // A constructor of any access or availability counts, because declaring one removes the
    // implicit default constructor. A using declaration counts as well, since it may inherit
    // constructors.
    const bool declares_one = std::ranges::any_of(members_, [](CXCursor member) {
      return member.kind == CXCursor_Constructor || member.kind == CXCursor_UsingDeclaration;
    });
    if (with_constructors_ && !is_value() && !declares_one && type_.constructors.empty()) {
      type_.constructors.push_back({"new", fmt::format("&Construct<{}>", owner_)});
    }
  }

  void AddConstructor(std::vector<std::string> parameters, std::string spellings) {
    // The owner comes first among the template arguments: a Foo made from an int is
    // &Construct<Foo, int>.
    parameters.insert(parameters.begin(), owner_);
    type_.constructors.push_back({"new", fmt::format("&Construct<{}>", fmt::join(parameters, ", ")),
                                  true, std::move(spellings)});
  }

  void ReadConversion(CXCursor member) {
    if (!is_value() || !CanCross(member)) return;
    const std::string target = Spell(clang_getCursorResultType(member));
    type_.methods.push_back(
        {"op_Implicit", Lambda({"const " + owner_ + "&"}, "static_cast<" + target + ">(a)")});
  }

  /// Scripts see an operator as a static method; `operands` starts with the self of a member.
  void ReadOperator(CXCursor function, std::vector<std::string> operands) {
    if (!IsOperator(NameOf(function))) return;
    for (std::string& parameter : ParametersOf(function)) operands.push_back(std::move(parameter));
    const std::string symbol = NameOf(function).substr(kOperator.size());
    // The number of operands settles the meaning: a member "-" without parameters has one operand
    // and becomes op_UnaryNegation, with one parameter it has two and becomes op_Subtraction.
    const auto& names = operands.size() == 1 ? kUnaryOperators : kBinaryOperators;
    if (!names.contains(symbol) || !CanCross(function)) return;

    const std::string expression = operands.size() == 1 ? symbol + "a" : "a " + symbol + " b";
    type_.methods.push_back({names.at(symbol), Lambda(operands, expression)});
    // C++20 derives a != b from operator==, so the expression compiles even when the class
    // declares no operator!=.
    if (symbol == "==") type_.methods.push_back({"op_Inequality", Lambda(operands, "a != b")});
  }

  const std::vector<CXCursor> members_;
  // Goes into each generated expression as the C++ name of the class; for a generic base it names
  // the instance, while members_ come from the template.
  const std::string owner_;
  const bool is_generic_;
  const bool with_constructors_;
  Type& type_;
};

}  // namespace

void ReadMembers(CXCursor body, const std::string& owner, bool with_constructors, Type& type) {
  MemberReader(body, owner, with_constructors, type).Read();
}

}  // namespace typegen
