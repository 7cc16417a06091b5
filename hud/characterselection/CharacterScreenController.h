#pragma once

#include <memory>
#include <string>

#include "board/ICharacterChoiceGate.h"
#include "engine/Event.h"
#include "engine/di/Container.h"
#include "engine/scene/Object.h"
#include "ui/ICharacterScreenController.h"

class IHeroStorage;
class IMetaProfileSyncController;
class IRemoteAssetsManager;
class IUserAuthenticationController;
class IViewProvider;

namespace CharacterSelection {

class CharacterScreen;

// Offers a new player the first character choice at boot, once the user data (and, with the cloud-save
// popup, the backend profile) has settled and the hero still has no character; keeps the loaded screen
// for the app's life and passes the stored choice on as CharacterSelected.
class CharacterScreenController final : public ICharacterScreenController, public ICharacterChoiceGate {
 public:
  static constexpr const char* ContentGroup = "character_select";

  CharacterScreenController(std::shared_ptr<IViewProvider> viewProvider,
                            std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                            std::shared_ptr<IUserAuthenticationController> userAuthentication,
                            std::shared_ptr<IHeroStorage> heroStorage,
                            std::shared_ptr<IMetaProfileSyncController> metaProfileSync);
  using Inject = engine::di::Deps<IViewProvider, IRemoteAssetsManager, IUserAuthenticationController, IHeroStorage,
                                  IMetaProfileSyncController>;

  engine::Event<const std::string&>& CharacterSelected() override;
  bool IsOpen() const override;
  bool WasNewPlayerAtStartup() const override;
  void BeginEarlyShow() override;
  engine::Task<> PreloadAsync() override;
  engine::Task<> ShowAsync() override;
  void Hide() override;
  engine::Task<> EnableImmediateApplyAsync() override;

 private:
  struct Core;
  static engine::Task<> EarlyShowAsync(std::shared_ptr<Core> core);
  static engine::Task<CharacterScreen*> LoadViewAsync(std::shared_ptr<Core> core);

  std::shared_ptr<Core> core_;
  bool earlyShowStarted_ = false;
};

}  // namespace CharacterSelection
