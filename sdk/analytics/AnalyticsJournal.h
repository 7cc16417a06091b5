#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonLibrary.h"

namespace sdk::analytics {

// Where every analytics Local writes its lines: {"t": UTC ms, "sdk": name, "op": operation, fields...}.
// One journal is shared by all of them, so the order of the lines is the order of the calls across
// providers. Thread-safe: the second attribution SDK writes from its own threads.
class IAnalyticsJournal {
 public:
  virtual ~IAnalyticsJournal() = default;
  // `fields` must be an object (or null); its members follow "t", "sdk" and "op".
  virtual void Append(std::string_view sdk, std::string_view op, nlohmann::json fields = {}) = 0;
};

// Appends JSON lines to a file (`<data>/analytics.jsonl` in the app). Each line is flushed at once, so a
// crash loses nothing already returned.
class FileAnalyticsJournal final : public IAnalyticsJournal {
 public:
  explicit FileAnalyticsJournal(std::string path);
  // `<data>/analytics.jsonl`.
  static std::string DefaultPath();

  void Append(std::string_view sdk, std::string_view op, nlohmann::json fields = {}) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::mutex mutex_;
};

// Keeps the lines in memory; what the Fakes write to.
class MemoryAnalyticsJournal final : public IAnalyticsJournal {
 public:
  void Append(std::string_view sdk, std::string_view op, nlohmann::json fields = {}) override;
  std::vector<nlohmann::json> Lines() const;
  // "sdk.op" of every line in order, for order assertions.
  std::vector<std::string> Ops() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<nlohmann::json> lines_;
};

// The line as both journals build it.
nlohmann::json MakeJournalLine(std::string_view sdk, std::string_view op, nlohmann::json fields);

}  // namespace sdk::analytics
