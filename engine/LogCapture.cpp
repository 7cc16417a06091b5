/*
 * Hands log entries to the LogCapture objects alive at that moment. A capture enters the shared
 * registry when constructed and leaves it when destroyed, and DeliverToCaptures appends a copy of
 * the entry to each one registered. Two locks are involved: the registry's guards the list of
 * captures, and each capture's own guards its entries. Delivery takes them in that order, while
 * the query methods take just the capture's own.
 */
#include "engine/LogCapture.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// Holds plain pointers without owning them, in the order the captures were constructed.
struct Registry {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
};

// Allocated once and never destroyed, so logging during static destruction still finds a valid
// mutex and list.
Registry& Captures() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

// Holding the registry lock while adding keeps a capture from going away mid-delivery.
void detail::DeliverToCaptures(LogType type, std::string_view text, std::string_view stackTrace,
                               const void* context) {
  auto& registry = Captures();
  std::lock_guard lock(registry.mutex);
  if (registry.captures.empty()) return;
  const LogLine line{type, std::string(text), std::string(stackTrace), context};
  for (auto* capture : registry.captures) capture->Add(line);
}

LogCapture::LogCapture() {
  auto& registry = Captures();
  std::lock_guard lock(registry.mutex);
  registry.captures.push_back(this);
}

// Waits for a delivery in progress, because that holds the same lock; after the erase no new
// delivery can reach this object.
LogCapture::~LogCapture() {
  auto& registry = Captures();
  std::lock_guard lock(registry.mutex);
  std::erase(registry.captures, this);
}

void LogCapture::Add(const LogLine& line) {
  std::lock_guard lock(mutex_);
  entries_.push_back(line);
}

// Returns a copy, so the caller can walk it without the lock while other threads keep logging.
std::vector<LogLine> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const auto& e : entries_) lines.push_back(e.text);
  return lines;
}

std::vector<std::string> LogCapture::Lines(LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const auto& e : entries_)
    if (e.type == type) lines.push_back(e.text);
  return lines;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogLine& e) { return e.text == text; });
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogLine& e) { return e.type == type && e.text == text; });
}

// An empty fragment matches any entry, so the result is then false only when nothing was recorded.
bool LogCapture::ContainsPart(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogLine& e) { return e.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogLine& e) { return e.type == type; }));
}

std::size_t LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogLine& e) { return e.text == text; }));
}

std::size_t LogCapture::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::string LogCapture::Dump() const {
  std::lock_guard lock(mutex_);
  std::string out;
  for (const auto& e : entries_) {
    out += LogTypeName(e.type);
    out += ": ";
    out += e.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine
