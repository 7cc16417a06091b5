#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "content/AssetReference.h"
#include "engine/Enum.h"

// An enumeration value that tells several templates of one view type apart (HUD widgets use their
// widget kind). Two keys are equal when their enumeration types and values are.
struct ViewKey {
  std::type_index enumType{typeid(void)};
  std::int64_t value = 0;
  // For messages: the value's name when the enumeration is declared with names.
  std::string text;

  template <typename E>
  requires std::is_enum_v<E> ViewKey(E key)
      : enumType(typeid(E)), value(static_cast<std::int64_t>(key)), text(TextOf(key)) {}

  friend bool operator==(const ViewKey& a, const ViewKey& b) {
    return a.enumType == b.enumType && a.value == b.value;
  }
  friend bool operator<(const ViewKey& a, const ViewKey& b) {
    return a.enumType != b.enumType ? a.enumType < b.enumType : a.value < b.value;
  }

 private:
  template <typename E>
  static std::string TextOf(E key) {
    if constexpr (engine::DeclaredEnum<E>)
      return engine::Enum::ToString(key);
    else
      return std::to_string(static_cast<std::int64_t>(key));
  }
};

// Binds a view component type (and optionally a key) to its template in the content. Installers register
// one instance per bound view in the app-wide container.
struct ViewBinding {
  std::type_index ViewType;
  AssetReference Reference;
  std::optional<ViewKey> Key;

  ViewBinding(std::type_index viewType, AssetReference reference)
      : ViewType(viewType), Reference(std::move(reference)) {}
  ViewBinding(std::type_index viewType, AssetReference reference, ViewKey key)
      : ViewType(viewType), Reference(std::move(reference)), Key(std::move(key)) {}

  template <typename T>
  static ViewBinding Of(std::string runtimeKey) {
    return ViewBinding(typeid(T), AssetReference(std::move(runtimeKey)));
  }
  template <typename T>
  static ViewBinding Of(std::string runtimeKey, ViewKey key) {
    return ViewBinding(typeid(T), AssetReference(std::move(runtimeKey)), std::move(key));
  }
};
