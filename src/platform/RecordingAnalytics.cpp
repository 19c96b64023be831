#include "platform/RecordingAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace {

// Appends a_line to the file at a_path in one write; why not, when it fails.
// The file is opened without waiting (a FIFO with no reader would hold the
// game for good) and only a regular file is written.
std::optional<std::string> Append(const std::filesystem::path& a_path, const std::string& a_line) {
  const int fd = ::open(a_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return std::string(std::strerror(errno));
  std::optional<std::string> why;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else {
    for (std::string_view rest = a_line; !rest.empty();) {
      const ssize_t n = ::write(fd, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        why = n < 0 ? std::strerror(errno) : "nothing written";
        break;
      }
      rest.remove_prefix(static_cast<size_t>(n));
    }
  }
  if (::close(fd) != 0 && !why) why = std::strerror(errno);
  return why;
}

}  // namespace

void RecordingAnalytics::CustomEvent(const std::string& a_name, const std::vector<Field>& a_values) {
  m_Events.push_back({a_name, a_values});
  if (m_Log.empty() || m_LogFailed) return;
  // Opened for appending only, each time: the file is the player's to move,
  // empty or delete between events.
  if (const std::optional<std::string> why = Append(m_Log, JsonLine(a_name, a_values) + "\n")) {
    m_LogFailed = true;
    Log::Error("analytics: cannot append to " + m_Log.string() + " (" + *why + "); events are kept in memory only");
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
