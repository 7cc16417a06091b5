#pragma once

#include <optional>

#include "engine/di/Deps.h"
#include "platform/IYandexInterfaceLanguage.h"

// Outside the web games platform there is no interface language to wait for.
class DummyYandexInterfaceLanguage final : public IYandexInterfaceLanguage {
 public:
  using Interfaces = engine::di::Implements<IYandexInterfaceLanguage>;

  engine::Task<std::optional<DeviceLanguage>> WaitForLanguageAsync(engine::CancellationToken) override {
    return engine::Task<std::optional<DeviceLanguage>>::FromResult(std::optional<DeviceLanguage>());
  }
};
