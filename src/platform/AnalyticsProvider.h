#pragma once
// The outside analytics service: a custom event with a name and named values.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class AnalyticsProvider {
 public:
  // Values keep their width: the service tells 32-bit counts from 64-bit records.
  using Value = std::variant<int32_t, int64_t>;
  struct Field {
    std::string name;
    Value value;
  };

  virtual ~AnalyticsProvider() = default;
  virtual void CustomEvent(const std::string& a_name, const std::vector<Field>& a_values) = 0;
};
