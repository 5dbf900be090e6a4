/*
 * Turns the text of a shader into a ShaderSource, one line after another. Parse numbers the lines
 * and hands each to the Parser, which takes it as a section header, copies it as GLSL, or reads it
 * as a directive through Words and the Read functions. What a directive applies to depends on what
 * came before: until the first [pass] it describes the shader, afterwards the state of the latest
 * pass. Bad input ends the parse through base::Fail, and Finish checks that the required parts are
 * there.
 */
#include "platform/engine/render/shader_source.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "platform/engine/render/property_id.h"

namespace OrvanEngine {
namespace {

using Names = std::initializer_list<std::string_view>;

// In the order of their enumerations.
const Names kPropertyKinds = {"float", "vector", "color", "texture"};
const Names kCullModes = {"Off", "Front", "Back"};
const Names kSwitches = {"Off", "On"};
const Names kBlendFactors = {"Zero",     "One",
                             "SrcColor", "OneMinusSrcColor",
                             "SrcAlpha", "OneMinusSrcAlpha",
                             "DstColor", "OneMinusDstColor",
                             "DstAlpha", "OneMinusDstAlpha"};
const Names kComparisons = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                            "Greater",  "NotEqual", "GreaterEqual", "Always"};
const Names kStencilOps = {
    "Keep",   "Zero",          "Replace",      "IncrementSaturate", "DecrementSaturate",
    "Invert", "IncrementWrap", "DecrementWrap"};

/// The words of one directive, taken from left to right.
class Words {
 public:
  // Without a "//", find gives npos and substr keeps the whole line. Words holds views into the
  // line, so the line must outlive it.
  explicit Words(std::string_view line) : rest_(base::Trim(line.substr(0, line.find("//")))) {}

  bool empty() const { return rest_.empty(); }
  char Peek() const { return empty() ? '\0' : rest_.front(); }

  std::string_view Next() {
    if (empty()) base::Fail("the line ends too early");
    // The rest is kept trimmed, so a word is never empty; with no blank left, npos takes all that
    // remains.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = base::Trim(rest_.substr(word.size()));
    return word;
  }

  // Empties the rest as well, so that the check for surplus words in ReadLine passes.
  std::string_view Rest() { return std::exchange(rest_, {}); }

  std::string Identifier() {
    const std::string_view word = Next();
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (!std::ranges::all_of(word, allowed)) base::Fail("\"{}\" is not an identifier", word);
    return std::string(word);
  }

  float Number() {
    constexpr double kLargest = 1e30;
    const std::string_view word = Next();
    const auto number = base::ParseDouble(word);
    // Written as a negated "less than" so that NaN, which compares false with everything, is
    // refused along with infinities and huge values that a float could not hold.
    if (!number || !(std::abs(*number) < kLargest)) base::Fail("\"{}\" is not a number", word);
    return static_cast<float>(*number);
  }

  /// The position of the next word among the names, whatever its case.
  template <class Enum = int>
  Enum OneOf(Names names) {
    // The index found becomes the enum value, so the lists must keep the order of their
    // enumerations: "front" among kCullModes gives 1.
    const std::string_view word = Next();
    std::string choices;
    int index = 0;
    for (const std::string_view name : names) {
      if (base::ToLower(name) == base::ToLower(word)) return static_cast<Enum>(index);
      choices += (index++ > 0 ? ", " : "") + std::string(name);
    }
    base::Fail("\"{}\" is none of {}", word, choices);
  }

 private:
  std::string_view rest_;
};

int ReadQueue(Words& words) {
  constexpr int kQueues[] = {RenderQueue::kBackground, RenderQueue::kGeometry,
                             RenderQueue::kTransparent, RenderQueue::kOverlay};
  // Only a leading digit selects the numeric form, so "2500" is a number while "-5" is looked up
  // among the names and refused.
  if (std::isdigit(static_cast<unsigned char>(words.Peek()))) return base::Truncate(words.Number());
  return kQueues[words.OneOf({"Background", "Geometry", "Transparent", "Overlay"})];
}

ShaderProperty ReadProperty(Words& words) {
  constexpr Vector4 kBlanks[] = {{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}};
  ShaderProperty property{.name = words.Identifier()};
  property.id = PropertyId(property.name);
  property.kind = words.OneOf<ShaderProperty::Kind>(kPropertyKinds);
  if (property.kind == ShaderProperty::Kind::kTexture) {
    // A texture may leave out its colour and then gets white, index 0. Black keeps an alpha of 1,
    // clear has 0 throughout.
    property.initial = kBlanks[words.empty() ? 0 : words.OneOf({"white", "black", "clear"})];
  } else if (property.kind == ShaderProperty::Kind::kFloat) {
    property.initial.x = words.Number();
  } else {
    // Vectors and colours need all four numbers. A braced list is evaluated from left to right, so
    // the words land in x, y, z, w order.
    property.initial = {words.Number(), words.Number(), words.Number(), words.Number()};
  }
  return property;
}

RenderState::Blend ReadBlend(Words& words) {
  return {words.OneOf<BlendFactor>(kBlendFactors), words.OneOf<BlendFactor>(kBlendFactors)};
}

std::array<bool, 4> ReadColorMask(Words& words) {
  const std::string channels = base::ToUpper(words.Next());
  if (channels != "0" && channels.find_first_not_of("RGBA") != std::string::npos) {
    base::Fail("\"{}\" is neither 0 nor made of R, G, B and A", channels);
  }
  const auto has = [&](char channel) { return channels.find(channel) != std::string::npos; };
  // "rgb" gives true, true, true, false. "0" passes the check above but contains none of the
  // letters, so it turns all four channels off.
  return {has('R'), has('G'), has('B'), has('A')};
}

/// "[_Name]", or else one of the names, or a number where there are none.
StateValue ReadStateValue(Words& words, Names names) {
  // At the end of the line Peek gives '\0', so a missing value falls through to OneOf or Number,
  // which reports it.
  if (words.Peek() != '[') {
    return {.constant = names.size() > 0 ? words.OneOf(names) : base::Truncate(words.Number())};
  }
  const std::string_view word = words.Next();
  if (word.size() < 3 || word.back() != ']') base::Fail("\"{}\" does not name a property", word);
  // "[_Ref]" has six characters, so the four from position 1 remain: "_Ref". The size check above
  // refuses "[]", which would leave an empty name.
  return {.property = PropertyId(word.substr(1, word.size() - 2))};
}

void ReadStateDirective(Words& words, RenderState& state) {
  const std::string_view directive = words.Next();
  if (directive == "blend") {
    state.color_blend = ReadBlend(words);
    // Two factors serve colour and alpha alike; any further word starts a second pair for alpha,
    // which must then be complete.
    state.alpha_blend = words.empty() ? state.color_blend : ReadBlend(words);
  } else if (directive == "cull") {
    state.cull = words.OneOf<CullMode>(kCullModes);
  } else if (directive == "ztest") {
    state.depth_test = words.OneOf<CompareFunction>(kComparisons);
  } else if (directive == "zwrite") {
    state.depth_write = words.OneOf<bool>(kSwitches);
  } else if (directive == "offset") {
    state.offset_factor = words.Number();
    state.offset_units = words.Number();
  } else if (directive == "colormask") {
    state.color_mask = ReadColorMask(words);
  } else if (directive == "stencil") {
    state.stencil_reference = ReadStateValue(words, {});
    state.stencil_test = ReadStateValue(words, kComparisons);
    state.stencil_pass = ReadStateValue(words, kStencilOps);
  } else {
    base::Fail("a pass has no \"{}\"", directive);
  }
}

class Parser {
 public:
  void ReadLine(std::string_view line, int number) {
    // Headers are looked for first, even within GLSL, since nothing else ends a section. GLSL is
    // then appended untrimmed with its comments, before Words could cut them off. Once [common]
    // has begun, only a [pass] leads back to directives, so those of the head must come earlier.
    if (StartSection(base::Trim(line), number)) return;
    if (code_) return Append(*code_, line);
    if (base::Trim(line).starts_with('#')) return Append(source_.common, line);

    Words words(line);
    if (words.empty()) return;
    if (source_.passes.empty()) {
      ReadHeadDirective(words);
    } else {
      ReadStateDirective(words, source_.passes.back().state);
    }
    if (!words.empty()) base::Fail("\"{}\" is too much", words.Rest());
  }

  ShaderSource Finish() {
    if (source_.name.empty()) base::Fail("The shader has no name");
    if (source_.passes.empty()) base::Fail("The shader has no [pass]");
    for (const ShaderPass& pass : source_.passes) {
      if (pass.vertex.empty() || pass.fragment.empty()) {
        base::Fail("A [pass] needs both a [vertex] and a [fragment]");
      }
    }
    // Moves the result out, so the parser is spent after this call.
    return std::move(source_);
  }

 private:
  static void Append(std::string& code, std::string_view line) { code.append(line).append("\n"); }

  bool StartSection(std::string_view line, int number) {
    if (line == "[pass]" || (line.starts_with("[pass ") && line.ends_with(']'))) {
      // For "[pass Glow]", 11 characters long, five are skipped and the bracket dropped, leaving "
      // Glow" to be trimmed. "[pass]" leaves an empty name.
      constexpr std::size_t kOpening = std::string_view("[pass").size();
      source_.passes.emplace_back().name =
          base::Trim(line.substr(kOpening, line.size() - kOpening - 1));
      // Lines after the header are state directives again. The reset also drops a pointer into an
      // earlier pass, which emplace_back may have moved.
      code_ = nullptr;
      return true;
    }
    if (line == "[common]") {
      code_ = &source_.common;
    } else if (line == "[vertex]" || line == "[fragment]") {
      if (source_.passes.empty()) base::Fail("{} comes before any [pass]", line);
      ShaderPass& pass = source_.passes.back();
      code_ = line == "[vertex]" ? &pass.vertex : &pass.fragment;
    } else {
      return false;
    }
    Append(*code_, fmt::format("#line {}", number + 1));  // For the compiler's messages.
    return true;
  }

  void ReadHeadDirective(Words& words) {
    const std::string_view directive = words.Next();
    if (directive == "name") {
      source_.name = words.Rest();
    } else if (directive == "queue") {
      source_.queue = ReadQueue(words);
    } else if (directive == "property") {
      ShaderProperty property = ReadProperty(words);
      if (source_.FindProperty(property.id)) base::Fail("{} is there twice", property.name);
      source_.properties.push_back(std::move(property));
    } else if (directive == "keywords") {
      while (!words.empty()) source_.keywords.push_back(words.Identifier());
      // The limit holds for all keywords lines together: 16 pass, a seventeenth fails.
      if (source_.keywords.size() > ShaderSource::kMaxKeywords) base::Fail("too many keywords");
    } else {
      base::Fail("a shader has no \"{}\"", directive);
    }
  }

  ShaderSource source_;
  std::string* code_ = nullptr;  // Where lines go while they are GLSL.
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
  Parser parser;
  int number = 0;
  for (const std::string_view line : base::Split(base::SkipByteOrderMark(text), '\n')) {
    try {
      // The number goes up before the line is read, so counting starts at 1 and the handler names
      // the line that failed. Finish runs outside the try, and its errors carry no line number.
      parser.ReadLine(line, ++number);
    } catch (const base::Error& error) {
      base::Fail("Line {}: {}", number, error.what());
    }
  }
  return parser.Finish();
}

const ShaderProperty* ShaderSource::FindProperty(int id) const {
  // The pointer returned goes into the vector and is good only until properties changes.
  const auto found = std::ranges::find(properties, id, &ShaderProperty::id);
  return found != properties.end() ? &*found : nullptr;
}

}  // namespace OrvanEngine
