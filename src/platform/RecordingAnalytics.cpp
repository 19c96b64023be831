/*
 * Stores each event in memory first, then tries the log, so a file error never costs the stored
 * event.
 */
#include "platform/RecordingAnalytics.h"

#include <fstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/Log.h"

void RecordingAnalytics::CustomEvent(const std::string& a_name, const std::vector<Field>& a_values) {
  m_Events.push_back({a_name, a_values});
  if (m_Log.empty() || m_LogFailed) return;
  // Opened for appending only, each time: the file is the player's to move,
  // empty or delete between events.
  std::ofstream log(m_Log, std::ios::out | std::ios::app | std::ios::binary);
  if (log) log << JsonLine(a_name, a_values) << '\n';
  // Catches a failed open as well as a write error seen by now; the flag then stops further
  // attempts and repeated messages.
  if (!log) {
    m_LogFailed = true;
    Log::Error("analytics: cannot append to " + m_Log.string() + "; events are kept in memory only");
  }
}

std::string RecordingAnalytics::JsonLine(const std::string& a_name, const std::vector<Field>& a_values) {
  // Starts as an object so that an event without values gives {} and not null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const Field& field : a_values) std::visit([&](auto a_value) { values[field.name] = a_value; }, field.value);
  nlohmann::ordered_json line;
  line["event"] = a_name;
  line["values"] = std::move(values);
  return line.dump();
}
