/*
 * Creates the model on the first write if there is none, and binds the storage as one shared
 * instance under its interfaces.
 */
#include "playerdata/example/PlayerInfoStorage.h"

#include "engine/di/Container.h"

namespace PlayerDataExample {

void PlayerInfoStorage::SetNickname(const std::string& nickname) {
  if (!Model) Model = std::make_shared<Models::PlayerInfoModel>();
  Model->Nickname = nickname;
  // Raised after the write; setting an equal value is reported too.
  InvokeOnChange(*this);
}

void PlayerInfoStorage::SetLevel(std::int32_t level) {
  if (!Model) Model = std::make_shared<Models::PlayerInfoModel>();
  Model->Level = level;
  InvokeOnChange(*this);
}

void PlayerInfoExampleInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<PlayerInfoStorage>().AsSingle();
}

}  // namespace PlayerDataExample
