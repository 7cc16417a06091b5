#pragma once

#include "engine/di/Deps.h"
#include "platform/signin/IQuvixAuthRequestSource.h"

// A platform without the publisher's SDK has no player data.
class DummyQuvixAuthRequestSource final : public IQuvixAuthRequestSource {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IQuvixAuthRequestSource>;

  std::optional<QuvixAuthRequest> TryFromSdkPlayer() override { return std::nullopt; }
  bool IsAuthorized() const override { return false; }
};
