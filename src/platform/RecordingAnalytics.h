#pragma once
// An analytics service that keeps every event it is sent, for tests and the
// headless runner's report.

#include <string>
#include <vector>

#include "platform/AnalyticsProvider.h"

class RecordingAnalytics : public AnalyticsProvider {
 public:
  struct Event {
    std::string name;
    std::vector<Field> values;
  };

  void CustomEvent(const std::string& a_name, const std::vector<Field>& a_values) override {
    m_Events.push_back({a_name, a_values});
  }

  const std::vector<Event>& events() const { return m_Events; }

 private:
  std::vector<Event> m_Events;
};
