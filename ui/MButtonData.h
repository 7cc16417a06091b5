#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/UIAction.h"

// What a screen or drawer hands a button in one call: its handler, texts, interactability and flags,
// sorted out of a list of loose values by their kinds.
struct MButtonData {
  enum class EventChange { Set = 0, Add = 1, Remove = 2 };
  enum class Flags { None = 0, IgnoreInputReceivers = 1 };

  UIAction buttonAction;
  EventChange eventChange = EventChange::Set;
  std::optional<Flags> flags;
  bool interactable = true;
  std::optional<std::string> text;
  std::optional<std::vector<std::string>> textList;

  MButtonData() = default;
  // Each value goes to the field of its kind; a later value of a kind overwrites an earlier one, empty
  // values and values of other kinds are skipped.
  template <typename... Values>
    requires(sizeof...(Values) > 0 && !(sizeof...(Values) == 1 && (std::is_same_v<std::decay_t<Values>, MButtonData> && ...)))
  explicit MButtonData(Values&&... values) {
    (Take(std::forward<Values>(values)), ...);
  }

 private:
  template <typename V>
  void Take(V&& value) {
    using T = std::decay_t<V>;
    if constexpr (std::is_same_v<T, bool>) {
      interactable = value;
    } else if constexpr (std::is_same_v<T, EventChange>) {
      eventChange = value;
    } else if constexpr (std::is_same_v<T, Flags>) {
      flags = value;
    } else if constexpr (std::is_same_v<T, std::optional<Flags>>) {
      if (value) flags = *value;
    } else if constexpr (std::is_same_v<T, std::string>) {
      text = std::forward<V>(value);
    } else if constexpr (std::is_array_v<std::remove_reference_t<V>>) {
      text = std::string(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      if (value) text = std::string(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      if (value) text = *value;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      textList = std::forward<V>(value);
    } else if constexpr (std::is_same_v<T, UIAction>) {
      if (value) buttonAction = value;
    } else if constexpr (std::is_invocable_r_v<void, T&>) {
      buttonAction = UIAction(std::forward<V>(value));
    }
  }
};

inline bool HasFlag(MButtonData::Flags value, MButtonData::Flags flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
