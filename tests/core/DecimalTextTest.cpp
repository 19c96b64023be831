/*
 * Holds DecimalText's two parsers to the standard library's std::from_chars. A table of spellings
 * goes through both readers, once as double and once as float, and they must first agree on
 * whether the text is a number and then on its value. Infinity and not-a-number are tested apart,
 * because there the two are meant to differ. The last test checks that a parser stays inside the
 * view it is handed.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/DecimalText.h"

namespace {

// What the standard library's own reader makes of a whole string: the parser
// must agree with it on every number it takes, and refuse where it refuses.
template <class V>
std::optional<V> StandardReading(std::string_view a_text) {
  V value{};
  const char* end = a_text.data() + a_text.size();
  auto [ptr, ec] = std::from_chars(a_text.data(), end, value);
  // from_chars stops at the first character it cannot use and still reports success, so "1e5x"
  // gives 100000 with ptr on the x. Comparing ptr with end turns that into a refusal. A value out
  // of range comes back as an error in ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Spellings around every branch of the grammar and both ends of the range of
// both types: subnormals are kept, what rounds to zero or infinity is not.
constexpr std::string_view kTexts[] = {"0",
                                       "-0",
                                       "1",
                                       "12",
                                       "1.5",
                                       "-1.5",
                                       "1.",
                                       ".5",
                                       "-.5",
                                       "00.5",
                                       "0.1",
                                       "1e5",
                                       "1E2",
                                       "1e+5",
                                       "2.5e-3",
                                       "123456789012345678901234567890",
                                       "1.0000000000000000000000000001",
                                       "0.000",
                                       "0e999",
                                       "3.4e38",
                                       "3.4e39",
                                       "1e-40",
                                       "1e-46",
                                       "1e308",
                                       "1e309",
                                       "4.9e-324",
                                       "2e-308",
                                       "1e-400",
                                       "1e400",
                                       "-1e400",
                                       "",
                                       "-",
                                       ".",
                                       "-.",
                                       "e5",
                                       ".e5",
                                       "1e",
                                       "1e-",
                                       "1e+",
                                       "1.5e",
                                       " 1",
                                       "1 ",
                                       "+1",
                                       "--1",
                                       "1..2",
                                       "1.2.3",
                                       "0x10",
                                       "1e5x",
                                       "1,5",
                                       "١",
                                       "1_000"};

TEST(DecimalText, AgreesWithTheStandardReaderOnEveryFiniteSpelling) {
  // Each text is read as both types because their ranges differ: 3.4e39 and 1e-46 are fine as
  // double but out of range as float.
  for (std::string_view text : kTexts) {
    SCOPED_TRACE(std::string(text));
    const std::optional<double> d = DecimalText::ParseDouble(text);
    const std::optional<double> standardD = StandardReading<double>(text);
    // This must be an ASSERT: if only the parser under test took the text, the code below would
    // dereference an empty optional.
    ASSERT_EQ(d.has_value(), standardD.has_value());
    if (d) {
      EXPECT_EQ(*d, *standardD);
      // -0.0 == 0.0 holds, so the comparison above would let "-0" lose its sign; the sign bit
      // shows it.
      EXPECT_EQ(std::signbit(*d), std::signbit(*standardD));
    }
    // Compared with a direct float reading, not with the double narrowed, since rounding twice can
    // end on a different float.
    const std::optional<float> f = DecimalText::ParseFloat(text);
    const std::optional<float> standardF = StandardReading<float>(text);
    ASSERT_EQ(f.has_value(), standardF.has_value());
    if (f) {
      EXPECT_EQ(*f, *standardF);
    }
  }
}

// The standard reader takes these; nobody who reads a number here wants them.
TEST(DecimalText, RefusesInfinityAndNotANumber) {
  // StandardReading cannot serve as the yardstick here, so the refusal is stated outright for both
  // types.
  for (std::string_view text : {"inf", "-inf", "INF", "infinity", "nan", "-nan", "NaN", "nan(1)"}) {
    SCOPED_TRACE(std::string(text));
    EXPECT_FALSE(DecimalText::ParseDouble(text));
    EXPECT_FALSE(DecimalText::ParseFloat(text));
  }
}

TEST(DecimalText, ReadsOnlyTheViewItIsGiven) {
  constexpr std::string_view kLine = "2.5 seconds";
  EXPECT_EQ(DecimalText::ParseDouble(kLine.substr(0, 3)), 2.5);
  // The view holds just "2", but ".5" follows it in memory: a parser running past the end would
  // return 2.5.
  EXPECT_EQ(DecimalText::ParseFloat(kLine.substr(0, 1)), 2.0f);
  // Four characters take in the space after 2.5, and a trailing space is refused.
  EXPECT_FALSE(DecimalText::ParseDouble(kLine.substr(0, 4)));
}

}  // namespace
