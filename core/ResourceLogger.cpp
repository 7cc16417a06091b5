/*
 * Keeps the newest resource lines and hands them to a panel, with installed loggers linked through
 * `_previous` so that the one below takes over when the top one is destroyed.
 */
#include "core/ResourceLogger.h"

#include <utility>

#include "engine/Log.h"

ResourceLogger* ResourceLogger::inst = nullptr;

ResourceLogger::ResourceLogger(std::shared_ptr<IResourceLogPanel> panel, std::size_t maxQueueEntries)
    : _panel(std::move(panel)), _maxQueueEntries(maxQueueEntries) {}

ResourceLogger::~ResourceLogger() {
  // Unlinks this logger wherever it stands among the installed ones, so none is left pointing at it.
  if (inst == this) {
    inst = _previous;
    return;
  }
  for (ResourceLogger* logger = inst; logger; logger = logger->_previous)
    if (logger->_previous == this) {
      // With C over B over A, destroying B links C straight to A.
      logger->_previous = _previous;
      return;
    }
}

void ResourceLogger::Init() {
  if (inst == this) return;
  _previous = inst;
  inst = this;
}

std::string ResourceLogger::GetObjectName(std::int32_t value) {
  // 5 gives "+5", 0 gives "0" and -3 gives "-3".
  return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

void ResourceLogger::Refuse() {
  engine::Log::Info("ResourceLogger is NULL");
}

void ResourceLogger::Append(std::string line) {
  // Queued as a copy, because `line` is still passed to the panel below, even if trimming has
  // already dropped it.
  _queue.push_back(line);
  while (_queue.size() > _maxQueueEntries) _queue.pop_front();
  _text.clear();
  for (const std::string& kept : _queue) {
    _text += kept;
    _text += '\n';
  }
  if (_panel) _panel->Redraw(_text, line);
}

void ResourceLogSink::Redraw(std::string_view, std::string_view newest) {
  Write(newest);
}

void ResourceLogSink::Write(std::string_view newest) {
  engine::Log::Info(std::string(newest));
}
