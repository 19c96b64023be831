/*
 * Both kinds of line end in Emit, which prefers the sink to standard error; only Write asks the
 * switch first.
 */
#include "core/Log.h"

#include <cstdio>
#include <utility>

namespace {

bool g_Enabled = true;
Log::Sink g_Sink;

void Emit(Log::eLevel level, std::string_view line) {
  if (g_Sink) {
    g_Sink(level, line);
    return;
  }
  // A string_view need not end in a null byte, so its length goes along as the precision.
  std::fprintf(stderr, "%s%.*s\n", level == Log::eLevel::Error ? "pelorix: " : "",
               static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::Write(std::string_view line) {
  if (g_Enabled) Emit(eLevel::Debug, line);
}

void Log::Error(std::string_view line) { Emit(eLevel::Error, line); }

void Log::SetEnabled(bool a_enabled) { g_Enabled = a_enabled; }

bool Log::IsEnabled() { return g_Enabled; }

void Log::SetSink(Sink a_sink) { g_Sink = std::move(a_sink); }
