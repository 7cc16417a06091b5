#pragma once

#include <cstdint>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "ui/AuthorityModel.h"
#include "ui/IAuthorityController.h"

// Least form until the authority tiers land: the authority is one saved value that never falls below 0,
// and every tier's profit factor is 1.
class AuthorityController final : public AbstractPlayerDataStorage<AuthorityModel>, public IAuthorityController {
 public:
  using Interfaces = engine::di::Implements<IAuthorityController, IPlayerDataStorage, engine::IDisposable>;

  std::int32_t Authority() const override { return Model ? Model->Authority : 0; }
  // Stores max(0, value).
  void SetAuthority(std::int32_t value);
  // Saturates instead of wrapping and never goes below 0, then publishes the collect play event of the
  // value.
  void AddAuthority(std::int32_t value) override;
  float GetProfitPercent() const override { return 1.0f; }
};
