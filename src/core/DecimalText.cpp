#include "core/DecimalText.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace DecimalText {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether a_text is one number as the header describes, and whether any digit
// of its significand is not zero.
bool WellFormed(std::string_view a_text, bool& a_nonZero) {
  size_t i = 0;
  if (i < a_text.size() && a_text[i] == '-') ++i;
  size_t digits = 0;
  a_nonZero = false;
  auto significand = [&] {
    for (; i < a_text.size() && IsDigit(a_text[i]); ++i, ++digits)
      a_nonZero = a_nonZero || a_text[i] != '0';
  };
  significand();
  if (i < a_text.size() && a_text[i] == '.') {
    ++i;
    significand();
  }
  if (digits == 0) return false;
  if (i < a_text.size() && (a_text[i] == 'e' || a_text[i] == 'E')) {
    ++i;
    if (i < a_text.size() && (a_text[i] == '-' || a_text[i] == '+')) ++i;
    const size_t start = i;
    while (i < a_text.size() && IsDigit(a_text[i])) ++i;
    if (i == start) return false;
  }
  return i == a_text.size();
}

// The text is checked first, so the C library's conversion (correctly
// rounded, and in the "C" locale the game never leaves) only ever sees a
// plain decimal number; its own range report is not used, since it also
// flags subnormal values, which are kept.
template <class V, V (*Convert)(const char*, char**)>
std::optional<V> Parse(std::string_view a_text) {
  bool nonZero = false;
  if (!WellFormed(a_text, nonZero)) return std::nullopt;
  const std::string text(a_text);
  const V value = Convert(text.c_str(), nullptr);
  if (std::isinf(value) || (value == 0 && nonZero)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view a_text) {
  return Parse<double, std::strtod>(a_text);
}

std::optional<float> ParseFloat(std::string_view a_text) {
  return Parse<float, std::strtof>(a_text);
}

}  // namespace DecimalText
