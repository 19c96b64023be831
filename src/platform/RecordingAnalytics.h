#pragma once
// The analytics service of builds without a real one: it keeps every event it
// is sent, for tests and reports, and when given a file appends each event to
// it as one line of JSON, {"event": NAME, "values": {NAME: NUMBER, ...}}, the
// values in the order sent. Nothing leaves the machine.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AnalyticsProvider.h"

class RecordingAnalytics : public AnalyticsProvider {
 public:
  struct Event {
    std::string name;
    std::vector<Field> values;
  };

  RecordingAnalytics() = default;
  // Also appends every event to a_log; a file that cannot be opened is told
  // once on the error log and the events are still kept.
  explicit RecordingAnalytics(std::filesystem::path a_log) : m_Log(std::move(a_log)) {}

  void CustomEvent(const std::string& a_name, const std::vector<Field>& a_values) override;

  const std::vector<Event>& events() const { return m_Events; }

  // An event as its line in the log, without the line break.
  static std::string JsonLine(const std::string& a_name, const std::vector<Field>& a_values);

 private:
  std::vector<Event> m_Events;
  std::filesystem::path m_Log;
  bool m_LogFailed = false;
};
