/*
 * Turns analytics calls into JSON lines and stores them in a file or in memory. Both Append
 * methods build the line with MakeJournalLine before taking their mutex and add it under the lock.
 * The stored order is thus the order in which the lock was taken, while "t" is stamped a little
 * earlier, so lines from different threads can carry times slightly out of order.
 */
#include "sdk/analytics/AnalyticsJournal.h"

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Time.h"

namespace sdk::analytics {

// Fields are written over the three fixed members, so a field named "op" would replace the
// operation. Null or non-object fields add nothing.
nlohmann::json MakeJournalLine(std::string_view sdk, std::string_view op, nlohmann::json fields) {
  nlohmann::json line = nlohmann::json::object();
  line["t"] = engine::Clock::UnixMilliseconds();
  line["sdk"] = std::string(sdk);
  line["op"] = std::string(op);
  if (fields.is_object()) {
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  }
  return line;
}

FileAnalyticsJournal::FileAnalyticsJournal(std::string path) : path_(std::move(path)) {}

std::string FileAnalyticsJournal::DefaultPath() {
  return engine::Application::PersistentDataPath() + "/analytics.jsonl";
}

// The replace handler swaps invalid UTF-8 for a replacement character; with the default handler
// dump would throw and the line would be lost.
void FileAnalyticsJournal::Append(std::string_view sdk, std::string_view op, nlohmann::json fields) {
  // Serialized outside the lock; only the append itself is ordered.
  auto text = MakeJournalLine(sdk, op, std::move(fields))
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\n');
  std::lock_guard lock(mutex_);
  std::error_code ec;
  auto parent = std::filesystem::path(path_).parent_path();
  // The error code is not looked at: if the directory is missing, the open below fails and throws
  // IOError.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (!out) throw engine::IOError("Cannot append to " + path_);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
}

void MemoryAnalyticsJournal::Append(std::string_view sdk, std::string_view op, nlohmann::json fields) {
  auto line = MakeJournalLine(sdk, op, std::move(fields));
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

std::vector<nlohmann::json> MemoryAnalyticsJournal::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Can read both members without a check because MakeJournalLine puts "sdk" and "op" in each line.
std::vector<std::string> MemoryAnalyticsJournal::Ops() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> ops;
  for (const auto& line : lines_)
    ops.push_back(line["sdk"].get<std::string>() + "." + line["op"].get<std::string>());
  return ops;
}

void MemoryAnalyticsJournal::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace sdk::analytics
