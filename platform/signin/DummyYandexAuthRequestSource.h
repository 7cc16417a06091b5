#pragma once

#include "engine/di/Deps.h"
#include "platform/signin/IYandexAuthRequestSource.h"

// A build without the web games platform has no player data.
class DummyYandexAuthRequestSource final : public IYandexAuthRequestSource {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IYandexAuthRequestSource>;

  std::optional<YandexAuthRequest> TryFromSdkPlayer() override { return std::nullopt; }
};
