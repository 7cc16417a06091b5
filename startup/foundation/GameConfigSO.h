#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Enum.h"
#include "engine/di/Installer.h"
#include "engine/json/JsonFwd.h"
#include "engine/serialization/Record.h"

DROMAK_ENUM(EBuildEnvironment, std::int32_t, Dev = 0, Stage = 1, Prod = 2)
DROMAK_ENUM(EStore, std::int32_t, GooglePlay = 0, RuStore = 1, IosAppStore = 2, Quvix = 3, Editor = 4,
            NotDefined = 5, YandexGames = 6)
DROMAK_ENUM(EAppVariant, std::int32_t, Tarnholt = 0, Brasswick = 1, Editor = 2)

// The build profile the build pipeline bakes in: the store and edition this build ships to.
class IBuildProfileConfig {
 public:
  virtual ~IBuildProfileConfig() = default;
  virtual EStore Store() const = 0;
  virtual EAppVariant AppVariant() const = 0;
  virtual bool TelegramSupportEnabled() const = 0;
};

// The baked build profile as it is stored among the built-in resources.
class BuildProfileBakedConfigSO : public IBuildProfileConfig {
 public:
  EStore _store = EStore::GooglePlay;
  EAppVariant _appVariant = EAppVariant::Tarnholt;
  bool _telegramSupportEnabled = true;

  EStore Store() const override { return _store; }
  EAppVariant AppVariant() const override { return _appVariant; }
  bool TelegramSupportEnabled() const override { return _telegramSupportEnabled; }

  using DromakRecordType = BuildProfileBakedConfigSO;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("Store", &BuildProfileBakedConfigSO::_store);
    b.Add("AppVariant", &BuildProfileBakedConfigSO::_appVariant);
    b.Add("TelegramSupportEnabled", &BuildProfileBakedConfigSO::_telegramSupportEnabled);
  }
};

// The build configuration: fixed when the app is built, read from the build settings at start and
// never written at run time. The defaults are those of a newly created configuration, except that the
// console and the tester paths are off unless the settings switch them on: a build that lost its
// settings must not open developer access. A Prod build refuses both.
class GameConfigSO {
 public:
  // The configuration the running game uses, set by the game scene at its start (the board names it
  // `Game::config`); the UI kit reads the tester flag from it. Null before a game scene started.
  static inline std::shared_ptr<GameConfigSO> inUse;
  // The settings file, in <AppDataPath>/settings; its member of this name holds the baked build profile.
  static constexpr const char* kFileName = "game_config.json";
  static constexpr const char* BuildProfileBakedConfigResourceName = "BuildProfileBakedConfigSO";

  EBuildEnvironment BuildEnvironment = EBuildEnvironment::Dev;
  std::string ConfigsBadge;
  bool IAmTester = false;
  bool TutorialEnabled = false;
  bool CloudSavePopupEnabled = false;
  bool FetchRemoteConfigs = true;
  std::int32_t BundleCode = 0;
  bool ConsoleEnabled = false;

  DROMAK_RECORD(GameConfigSO, BuildEnvironment, ConfigsBadge, IAmTester, TutorialEnabled,
                CloudSavePopupEnabled, FetchRemoteConfigs, BundleCode, ConsoleEnabled)

  // The build profile, loaded on the first read that finds it and then kept; while none is found every
  // read tries again and answers nothing.
  static std::shared_ptr<IBuildProfileConfig> BuildProfileConfig();

  EStore Store() const;
  EAppVariant AppVariant() const;
  bool TelegramSupportEnabled() const;
  bool ExternalLinksDisabled() const { return Store() == EStore::YandexGames; }
  bool IsDevMode() const {
    return BuildEnvironment == EBuildEnvironment::Dev || BuildEnvironment == EBuildEnvironment::Stage;
  }

  // The configuration in <AppDataPath>/settings/game_config.json. A missing file gives the defaults; a
  // malformed one is logged and gives the defaults too.
  static std::shared_ptr<GameConfigSO> Load();
  static std::shared_ptr<GameConfigSO> LoadFrom(const std::string& path);
  // Members missing from `object` keep their defaults; so does a member whose value does not convert,
  // with a warning naming it and `where` it was read from, while the others keep their values. In a
  // Prod configuration ConsoleEnabled and IAmTester are turned off, each with a warning when it was set.
  static GameConfigSO FromJson(const engine::Json& object, const std::string& where = "settings");

  // The baked build profile in <AppDataPath>/settings/game_config.json, null when it has none; a member
  // with a bad value keeps its default, as in the configuration itself.
  static std::shared_ptr<IBuildProfileConfig> LoadBakedProfile();

  struct Testing {
    // Forgets the loaded build profile, so the next read loads it again.
    static void ResetBuildProfile();
    // The profile every read answers until the next reset.
    static void SetBuildProfile(std::shared_ptr<IBuildProfileConfig> profile);
  };
};

// Binds the build configuration and the build profile for every service that takes them.
class GameConfigProviderInstaller : public engine::di::Installer {
 public:
  GameConfigProviderInstaller(std::shared_ptr<GameConfigSO> config,
                              std::shared_ptr<IBuildProfileConfig> bakedProfileConfig)
      : _config(std::move(config)), _bakedProfileConfig(std::move(bakedProfileConfig)) {}

  // Both read from the build settings.
  static GameConfigProviderInstaller FromSettings();

  void InstallBindings(engine::di::Container& container) override;
  // The configuration it binds; null when none is assigned.
  const std::shared_ptr<GameConfigSO>& Config() const { return _config; }

 private:
  std::shared_ptr<GameConfigSO> _config;
  std::shared_ptr<IBuildProfileConfig> _bakedProfileConfig;
};
