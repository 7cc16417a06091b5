#pragma once

#include <cstdint>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "player/AuthorityModel.h"
#include "player/IAuthorityStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the authority model; before the first load it reads 0 and a write starts a model.
class AuthorityStorage final : public AbstractPlayerDataStorage<AuthorityModel>, public IAuthorityStorage {
 public:
  using Interfaces = engine::di::Implements<IAuthorityStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<std::int32_t>& OnAuthorityChanged() override { return _onAuthorityChanged; }
  std::int32_t Authority() const override { return Model ? Model->Authority : 0; }
  void SetAuthority(std::int32_t value) override;

  // Drops the base events' handlers and those of OnAuthorityChanged.
  void Dispose() override;

 protected:
  void OnModelChanged() override { _onAuthorityChanged.Raise(Authority()); }

 private:
  engine::Event<std::int32_t> _onAuthorityChanged;
};
