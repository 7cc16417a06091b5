/*
 * Puts a small feature interface over one save model and declares the installer that binds it. The
 * model pointer belongs to the base class and can be null, so the getters fall back to defaults,
 * while the setters create the model first.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "playerdata/example/IPlayerInfoStorage.h"
#include "playerdata/example/PlayerInfoModel.h"

// The sample storage: getters read the model, setters change it and report the change.
namespace PlayerDataExample {

class PlayerInfoStorage : public AbstractPlayerDataStorage<Models::PlayerInfoModel>,
                          public IPlayerInfoStorage {
 public:
  using Interfaces = engine::di::Implements<IPlayerInfoStorage, IPlayerDataStorage, engine::IDisposable>;

  // Forwards the interface's event to the one the base class owns; the qualified name keeps this
  // from calling itself.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  std::string Nickname() const override { return Model ? Model->Nickname : std::string(); }
  std::int32_t Level() const override { return Model ? Model->Level : 0; }
  void SetNickname(const std::string& nickname) override;
  void SetLevel(std::int32_t level) override;
};

class PlayerInfoExampleInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace PlayerDataExample
