/*
 * Turns a text with colour and size tags into runs, each with one style and a mark for starting a
 * new line. Tokenise cuts the source into literal text and well-formed tags, PairTags marks the
 * tags that match, and ParseRichText walks the tokens with a stack of colours and one of sizes
 * while RunBuilder collects the output. A tag that is malformed or has no partner is shown as
 * written, so no input is refused. Tokens are views into the source, which must outlive them; the
 * runs hold copies.
 */
#include "ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>

#include "core/DecimalText.h"

namespace ui {

namespace {

// Sizes beyond this would ask the font renderer for absurd glyphs.
constexpr float kMaxMarkupSize = 512;

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

// Packed as 0xRRGGBB without alpha; ParseMarkupColor makes them opaque. Names are compared in any
// case.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},     {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},     {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},  {"magenta", 0xff00ff},
    {"maroon", 0x800000},   {"navy", 0x000080},   {"olive", 0x808000},  {"orange", 0xffa500},
    {"purple", 0x800080},   {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

enum class eTag { Color, Size };

// One piece of the source: literal text, or a tag that parsed.
struct Token {
  enum class eKind { Text, Open, Close };
  eKind kind = eKind::Text;
  eTag tag = eTag::Color;
  std::string_view source;  // as written, for a tag that ends up unpaired
  engine::Color color;
  float size = 0;
  bool paired = false;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast is needed because tolower is undefined for a negative char, which bytes of
           // UTF-8 text can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Gives 0 to 15, or -1 for anything that is not a hex digit; 'B' is lowered to 'b' and gives 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<float> ParseSize(std::string_view a_value) {
  const std::optional<float> size = DecimalText::ParseFloat(a_value);
  // Written as not greater than zero so that a NaN is refused too. A size of exactly 512 passes.
  if (!size || !(*size > 0) || *size > kMaxMarkupSize) return std::nullopt;
  return size;
}

// Reads the tag that starts at a_text[0] == '<'; nothing when it is not one of
// ours or is malformed.
std::optional<Token> ReadTag(std::string_view a_text) {
  const size_t close = a_text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  // For "<size=20>" close is 8, so the body is the 7 characters "size=20". The text starts with
  // '<', so close is at least 1 and the subtraction cannot wrap.
  std::string_view body = a_text.substr(1, close - 1);
  Token token;
  token.source = a_text.substr(0, close + 1);
  if (!body.empty() && body.front() == '/') {
    body.remove_prefix(1);
    if (EqualsIgnoreCase(body, "color")) token.tag = eTag::Color;
    else if (EqualsIgnoreCase(body, "size")) token.tag = eTag::Size;
    else return std::nullopt;
    token.kind = Token::eKind::Close;
    return token;
  }
  const size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = body.substr(0, eq);
  std::string_view value = body.substr(eq + 1);
  // Quotes come off only as a pair around the whole value; a single stray quote makes the tag
  // literal text.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  else if (value.find('"') != std::string_view::npos) return std::nullopt;
  token.kind = Token::eKind::Open;
  if (EqualsIgnoreCase(name, "color")) {
    token.tag = eTag::Color;
    if (!ParseMarkupColor(value, token.color)) return std::nullopt;
  } else if (EqualsIgnoreCase(name, "size")) {
    token.tag = eTag::Size;
    auto size = ParseSize(value);
    if (!size) return std::nullopt;
    token.size = *size;
  } else {
    return std::nullopt;
  }
  return token;
}

std::vector<Token> Tokenise(std::string_view a_text) {
  std::vector<Token> tokens;
  auto addText = [&](std::string_view s) {
    if (s.empty()) return;
    Token t;
    t.source = s;
    tokens.push_back(t);
  };
  size_t textStart = 0;
  size_t i = 0;
  while (i < a_text.size()) {
    if (a_text[i] != '<') {
      ++i;
      continue;
    }
    auto tag = ReadTag(a_text.substr(i));
    if (!tag) {
      // Steps over the '<' alone, as a real tag may start before the next '>'. In "a<b<size=20>c"
      // the first try reads the name "b<size" and fails, the second finds the size tag, and "a<b"
      // becomes one piece of text.
      ++i;
      continue;
    }
    addText(a_text.substr(textStart, i - textStart));
    i += tag->source.size();
    textStart = i;
    tokens.push_back(*tag);
  }
  addText(a_text.substr(textStart));
  return tokens;
}

// A closing tag pairs with the nearest open tag of its kind; tags it steps over
// (crossed nesting) and tags never closed stay literal.
void PairTags(std::vector<Token>& a_tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < a_tokens.size(); ++i) {
    Token& t = a_tokens[i];
    if (t.kind == Token::eKind::Open) {
      open.push_back(i);
    } else if (t.kind == Token::eKind::Close) {
      auto it = std::find_if(open.rbegin(), open.rend(), [&](size_t o) { return a_tokens[o].tag == t.tag; });
      if (it == open.rend()) continue;
      // Turns the reverse iterator into a forward index. For "<color=red><size=20></color>" open
      // holds two entries and the match is the second from the back, so keep is 0.
      const size_t keep = static_cast<size_t>(open.rend() - it) - 1;
      a_tokens[open[keep]].paired = true;
      t.paired = true;
      // Drops the match and the unclosed tags above it. Paired tags are thus properly nested,
      // which ParseRichText relies on when it pops its stacks.
      open.resize(keep);
    }
  }
}

// Gives every line at least one run, so blank lines survive. While m_LineEmpty is false the last
// run belongs to the current line, which is what makes m_Runs.back() valid in Append.
class RunBuilder {
 public:
  // Splits at line breaks: "a\n\nb" gives "a", an empty run and "b", the last two marked as
  // starting a new line.
  void Add(std::string_view a_text, engine::Color a_color, float a_size) {
    size_t start = 0;
    while (true) {
      const size_t nl = a_text.find('\n', start);
      Append(a_text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start), a_color,
             a_size);
      if (nl == std::string_view::npos) break;
      if (m_LineEmpty) Push(a_color, a_size);  // keep the empty line
      m_NextNewLine = true;
      m_LineEmpty = true;
      start = nl + 1;
    }
  }

  // An empty text, or one ending in a line break, still gets a closing empty run, so the result is
  // never empty. The runs are moved out, so call it once, at the end.
  std::vector<RichTextRun> Finish(engine::Color a_color, float a_size) {
    if (m_LineEmpty) Push(a_color, a_size);
    return std::move(m_Runs);
  }

 private:
  void Append(std::string_view a_text, engine::Color a_color, float a_size) {
    if (a_text.empty()) return;
    // Neighbouring pieces of one style become one run, so an unpaired tag shown as text joins the
    // words around it.
    if (!m_LineEmpty && m_Runs.back().color == a_color && m_Runs.back().size == a_size) {
      m_Runs.back().text.append(a_text);
      return;
    }
    Push(a_color, a_size);
    m_Runs.back().text = std::string(a_text);
  }

  void Push(engine::Color a_color, float a_size) {
    m_Runs.push_back({{}, a_color, a_size, m_NextNewLine});
    m_NextNewLine = false;
    m_LineEmpty = false;
  }

  std::vector<RichTextRun> m_Runs;
  bool m_NextNewLine = false;
  bool m_LineEmpty = true;
};

}  // namespace

// Takes a colour name, or '#' with 3, 4, 6 or 8 hex digits. On failure a_out is left as it was.
bool ParseMarkupColor(std::string_view a_value, engine::Color& a_out) {
  if (a_value.empty()) return false;
  if (a_value.front() != '#') {
    for (const NamedColor& named : kNamedColors) {
      if (!EqualsIgnoreCase(named.name, a_value)) continue;
      a_out = {((named.rgb >> 16) & 0xff) / 255.0f, ((named.rgb >> 8) & 0xff) / 255.0f, (named.rgb & 0xff) / 255.0f,
               1.0f};
      return true;
    }
    return false;
  }
  const std::string_view hex = a_value.substr(1);
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  const bool shortForm = hex.size() <= 4;
  const size_t channels = shortForm ? hex.size() : hex.size() / 2;
  // Alpha starts at 1, so the forms with three channels come out opaque.
  float values[4] = {1, 1, 1, 1};
  for (size_t c = 0; c < channels; ++c) {
    int v = 0;
    if (shortForm) {
      const int d = HexDigit(hex[c]);
      if (d < 0) return false;
      // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255. So "#f80"
      // equals "#ff8800".
      v = d * 17;
    } else {
      const int hi = HexDigit(hex[2 * c]);
      const int lo = HexDigit(hex[2 * c + 1]);
      if (hi < 0 || lo < 0) return false;
      v = hi * 16 + lo;
    }
    values[c] = v / 255.0f;
  }
  a_out = {values[0], values[1], values[2], values[3]};
  return true;
}

std::vector<RichTextRun> ParseRichText(std::string_view a_text, engine::Color a_color, float a_size) {
  std::vector<Token> tokens = Tokenise(a_text);
  PairTags(tokens);

  // The element's own alpha still fades a coloured word with the rest.
  std::vector<engine::Color> colors{a_color};
  // The bottom entry of each stack is the element's own style. Only paired tags push and pop, so
  // it is never removed and is on top again at the end.
  std::vector<float> sizes{a_size};
  RunBuilder runs;
  for (const Token& t : tokens) {
    if (t.kind == Token::eKind::Text || !t.paired) {
      runs.Add(t.source, colors.back(), sizes.back());
    } else if (t.kind == Token::eKind::Open && t.tag == eTag::Color) {
      engine::Color c = t.color;
      // Multiplies by the element's alpha, not by that of the enclosing tag, so nested colours do
      // not fade twice.
      c.a *= a_color.a;
      colors.push_back(c);
    } else if (t.kind == Token::eKind::Open) {
      sizes.push_back(t.size);
    } else if (t.tag == eTag::Color) {
      colors.pop_back();
    } else {
      sizes.pop_back();
    }
  }
  return runs.Finish(colors.back(), sizes.back());
}

}  // namespace ui
