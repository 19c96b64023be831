#pragma once
// Reads a number written in decimal, the way the game's texts, markup and
// scripts write them: a whole string of an optional '-', digits with an
// optional fraction ("1.", ".5" and "00.5" are numbers) and an optional
// exponent ("1e5", "2.5E-3"). No spaces around it, no '+' in front, no hex, no
// "inf" or "nan". A value too large for the type, or a non-zero one that would
// round to zero, is not read; one that only loses precision is.

#include <optional>
#include <string_view>

namespace DecimalText {

std::optional<double> ParseDouble(std::string_view a_text);
std::optional<float> ParseFloat(std::string_view a_text);

}  // namespace DecimalText
