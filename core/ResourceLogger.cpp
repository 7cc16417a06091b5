#include "core/ResourceLogger.h"

#include <utility>

#include "engine/Log.h"

ResourceLogger* ResourceLogger::inst = nullptr;

ResourceLogger::ResourceLogger(std::shared_ptr<IResourceLogPanel> panel, std::size_t maxQueueEntries)
    : _panel(std::move(panel)), _maxQueueEntries(maxQueueEntries) {}

ResourceLogger::~ResourceLogger() {
  if (inst == this) inst = nullptr;
}

void ResourceLogger::Init() {
  inst = this;
}

std::string ResourceLogger::GetObjectName(std::int32_t value) {
  return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

void ResourceLogger::Refuse() {
  engine::Log::Info("ResourceLogger is NULL");
}

void ResourceLogger::Append(std::string line) {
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
  engine::Log::Info(std::string(newest));
}
