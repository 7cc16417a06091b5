#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace detail {
// Called by Log for every entry; copies the texts only while a capture lives.
void DeliverToCaptures(LogType type, std::string_view text, std::string_view stackTrace, const void* context);
}  // namespace detail

// Records every log entry written while it lives (all levels, in order, from any thread), so tests can
// assert exact lines. Several may live at once; each sees everything.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Entries() const;
  // Texts in order, of every type or of one.
  std::vector<std::string> Lines() const;
  std::vector<std::string> Lines(LogType type) const;
  // An entry whose text is exactly `text`.
  bool Contains(std::string_view text) const;
  bool Contains(LogType type, std::string_view text) const;
  // An entry whose text has `fragment` anywhere.
  bool ContainsPart(std::string_view fragment) const;
  std::size_t Count(LogType type) const;
  std::size_t Count(std::string_view text) const;
  std::size_t Size() const;
  void Clear();
  // "Type: text" lines, for failure messages.
  std::string Dump() const;

 private:
  friend void detail::DeliverToCaptures(LogType, std::string_view, std::string_view, const void*);
  void Add(const LogLine& line);

  mutable std::mutex mutex_;
  std::vector<LogLine> entries_;
};

}  // namespace engine
