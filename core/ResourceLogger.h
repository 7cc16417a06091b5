#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/IResourceLogName.h"
#include "engine/Enum.h"

class CurrencyContainer;

// Where the resource log's lines are shown: the testers' panel, or the game log.
class IResourceLogPanel {
 public:
  virtual ~IResourceLogPanel() = default;
  // `text` is every kept line, oldest first, each followed by a line break; `newest` the line just added.
  virtual void Redraw(std::string_view text, std::string_view newest) = 0;
};

// The testers' resource log: the newest resource changes (energy accrued, goods sold, a business bought, a
// stat upgraded, a lap event's effect, a reward granted), one line each. Lines go to the logger installed
// by `Init`; without one each is refused with "ResourceLogger is NULL".
class ResourceLogger {
 public:
  static constexpr std::size_t DefaultMaxQueueEntries = 5;

  explicit ResourceLogger(std::shared_ptr<IResourceLogPanel> panel,
                          std::size_t maxQueueEntries = DefaultMaxQueueEntries);
  ResourceLogger(const ResourceLogger&) = delete;
  ResourceLogger& operator=(const ResourceLogger&) = delete;
  // A logger that goes stops taking lines.
  ~ResourceLogger();

  // Installs this logger as the one every line goes to, over the one installed before it, which takes the
  // lines again once this one goes.
  void Init();

  // Appends "[" + the name of from + "]:" followed by a space and the name of each argument.
  template <class From, class... Args>
  static void Log(const From& from, const Args&... args) {
    if (!inst) {
      Refuse();
      return;
    }
    std::string line = "[" + GetObjectName(from) + "]:";
    ((line += ' ', line += GetObjectName(args)), ...);
    inst->Append(std::move(line));
  }

  // The display name of a log argument: the name a higher folder's object gives itself, texts as they are,
  // integers with "+" when at least 1, enumeration values by name, currency containers in the currency
  // format; "" for none and for anything else.
  static std::string GetObjectName(std::string_view text) { return std::string(text); }
  static std::string GetObjectName(const char* text) { return text ? std::string(text) : std::string(); }
  static std::string GetObjectName(const std::string& text) { return text; }
  static std::string GetObjectName(std::int32_t value);
  // Defined beside the currency records it formats (economy/currency).
  static std::string GetObjectName(const ::CurrencyContainer& container);
  static std::string GetObjectName(const IResourceLogName& named) { return named.ResourceLogName(); }
  static std::string GetObjectName(std::nullptr_t) { return std::string(); }
  template <class T>
  static std::string GetObjectName(const T* object) {
    if (!object) return std::string();
    return GetObjectName(*object);
  }
  template <class T>
  static std::string GetObjectName(const T& value) {
    if constexpr (std::is_base_of_v<IResourceLogName, T>)
      return value.ResourceLogName();
    else if constexpr (std::is_enum_v<T>)
      return engine::Enum::ToString(value);
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
      return GetObjectName(static_cast<std::int32_t>(value));
    else
      return std::string();
  }

  // The kept lines, oldest first.
  const std::deque<std::string>& Queue() const { return _queue; }

 private:
  static void Refuse();
  void Append(std::string line);

  static ResourceLogger* inst;
  // The logger installed before this one, which takes the lines again when this one goes.
  ResourceLogger* _previous = nullptr;
  std::shared_ptr<IResourceLogPanel> _panel;
  std::size_t _maxQueueEntries;
  std::deque<std::string> _queue;
  std::string _text;
};

// Writes each resource line to the game log: the log of every build, also under the testers' panel.
class ResourceLogSink final : public IResourceLogPanel {
 public:
  void Redraw(std::string_view text, std::string_view newest) override;
  static void Write(std::string_view newest);
};
