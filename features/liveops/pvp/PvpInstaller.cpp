/*
 * Turns the PvP settings file into an installer object and then into container bindings. Shipped
 * reads the file and hands its text to Parse, which fills the switch, the three view references
 * and the info window's text keys; InstallBindings later acts on those fields. Whatever can't be
 * read falls back to a default, and the default of the switch is off. Switched off, the container
 * gets a single dormant model for the PvP save; switched on, it gets the codecs, providers,
 * controllers and those views whose reference is usable.
 */
#include "features/liveops/pvp/PvpInstaller.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "config/IBinaryConfigCodec.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "features/liveops/pvp/PvpActiveMarker.h"
#include "features/liveops/pvp/PvpAttackController.h"
#include "features/liveops/pvp/PvpAvatarProvider.h"
#include "features/liveops/pvp/PvpBinaryCodecs.h"
#include "features/liveops/pvp/PvpConfigProviders.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpDefenceUIController.h"
#include "features/liveops/pvp/PvpFightController.h"
#include "features/liveops/pvp/PvpFightSquad.h"
#include "features/liveops/pvp/PvpFightVisualProvider.h"
#include "features/liveops/pvp/PvpHistoryAutoShow.h"
#include "features/liveops/pvp/PvpHistoryController.h"
#include "features/liveops/pvp/PvpScreenUIController.h"
#include "features/liveops/pvp/PvpStartPopupUIController.h"
#include "features/liveops/pvp/PvpTabUIControllers.h"
#include "features/liveops/pvp/PvpWidgetController.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "features/liveops/pvp/ui/PvpViewTemplates.h"
#include "features/liveops/pvp/PvpNotificationsController.h"
#include "features/liveops/pvp/PvpOfflineAttacksController.h"
#include "features/liveops/pvp/LocalPvpOfflineAttackResolver.h"
#include "features/liveops/pvp/PvpOpponentFactory.h"
#include "features/liveops/pvp/PvpOpponentsBag.h"
#include "features/liveops/pvp/PvpPointsController.h"
#include "features/liveops/pvp/PvpRefreshController.h"
#include "features/liveops/pvp/PvpRunController.h"
#include "features/liveops/pvp/PvpTicketsController.h"
#include "player/IGameReadiness.h"
#include "playerdata/DormantPlayerDataModel.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

namespace {

// A missing value and one of another type both give an empty string, so a number where text is
// expected is dropped without an error.
std::string PvpInstallerText(const engine::Json& object, std::string_view name) {
  const engine::Json* value = engine::json::Find(object, name);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// Maps empty text to no reference at all, which BindPvpView later skips.
std::optional<AssetReference> PvpInstallerReference(const engine::Json& object, std::string_view name) {
  const std::string key = PvpInstallerText(object, name);
  if (key.empty()) return std::nullopt;
  return AssetReference(key);
}

// Binds the view T to its content reference; a missing or invalid reference binds nothing.
template <typename T>
void BindPvpView(engine::di::Container& container, const std::optional<AssetReference>& reference) {
  // The check for a value has to stay first, because reading through an empty optional is
  // undefined.
  if (!reference || !reference->RuntimeKeyIsValid()) return;
  // The view's type is what ties the asset to its view, so each call needs its own T.
  container.BindInstance(ViewBinding(typeid(T), *reference));
}

}  // namespace

// Works field by field, so one bad entry leaves the others intact. A root that isn't an object
// returns the defaults, with PvP off.
PvpInstaller PvpInstaller::Parse(const std::string& text) {
  const engine::Json root = engine::json::Parse(text);
  PvpInstaller settings;
  if (!root.is_object()) return settings;
  const engine::Json* enabled = engine::json::Find(root, "enabled");
  // Only a real JSON boolean counts: true switches PvP on, while 1 or the string "true" leaves it
  // off.
  settings.enabled = enabled && enabled->is_boolean() && enabled->get<bool>();
  settings.widgetAssetReference = PvpInstallerReference(root, "widgetAssetReference");
  settings.screenAssetReference = PvpInstallerReference(root, "screenAssetReference");
  settings.startPopupAssetReference = PvpInstallerReference(root, "startPopupAssetReference");
  // Without an infoData object the keys keep their defaults; with one, each key that is absent
  // from it becomes empty.
  if (const engine::Json* info = engine::json::Find(root, "infoData"); info && info->is_object()) {
    EventInfoWindowData& keys = settings.infoData;
    keys.HowtoTitleKey = PvpInstallerText(*info, "HowtoTitleKey");
    keys.CommonTitleKey = PvpInstallerText(*info, "CommonTitleKey");
    keys.CommonDescriptionKey = PvpInstallerText(*info, "CommonDescriptionKey");
    keys.PersonalTitleKey = PvpInstallerText(*info, "PersonalTitleKey");
    keys.PersonalDescriptionKey = PvpInstallerText(*info, "PersonalDescriptionKey");
    keys.CompetitionTitleKey = PvpInstallerText(*info, "CompetitionTitleKey");
    keys.CompetitionDescriptionKey = PvpInstallerText(*info, "CompetitionDescriptionKey");
    keys.RestartTitleKey = PvpInstallerText(*info, "RestartTitleKey");
    keys.RestartDescriptionKey = PvpInstallerText(*info, "RestartDescriptionKey");
  }
  return settings;
}

PvpInstaller PvpInstaller::Shipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  // The try covers reading and parsing alike, so a standard exception from either is logged and
  // ends in a default installer instead of stopping the start of the game.
  try {
    return Parse(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[PvpInstaller] Can't read {0}, PvP stays off: {1}", path,
                                   engine::ExceptionFullText(e)));
    return {};
  }
}

void PvpInstaller::InstallBindings(engine::di::Container& container) {
  // The early return also skips the codecs and the view templates, so code outside PvP can't count
  // on the types bound below being in the container.
  if (!enabled) {
    container.BindInstance(std::make_shared<DormantPlayerDataModel>(ModelType::Of<PvpEventModel>()));
    return;
  }
  PvpViewTemplates::Register();
  // Both codecs are bound under the shared interface only, so they can't be resolved by their own
  // class.
  container.Bind<IBinaryConfigCodec>().To<PvpEventParamsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<PvpEnemyTypesBinaryCodec>().AsSingle();
  container.BindInterfacesTo<PvpActiveMarker>().AsSingle();
  // The AndSelf form also lets the concrete class be resolved; the plain form exposes just the
  // interfaces.
  container.BindInterfacesAndSelfTo<PvpEventParamsProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpEnemyTypesProvider>().AsSingle();
  container.BindInterfacesTo<PvpOpponentFactory>().AsSingle();
  container.BindInterfacesTo<PvpOpponentsBag>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpEventStorage>().AsSingle();
  container.BindInterfacesTo<PvpDefencePower>().AsSingle();
  container.BindInterfacesTo<PvpAvatarProvider>().AsSingle();
  // The order of these lines is the order of initialisation and of the reactions to a season
  // start, so moving one changes who reacts first. The run controller, for example, stands ahead
  // of the points controller.
  container.BindInterfacesAndSelfTo<PvpRunController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpPointsController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpWidgetController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpRefreshController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpTicketsController>().AsSingle();
  container.BindInterfacesTo<PvpAttackController>().AsSingle();
  // PvpHistoryController lists a single interface, so IPvpHistoryController is the only way to
  // reach it.
  container.BindInterfacesTo<PvpHistoryController>().AsSingle();
  container.BindInterfacesTo<LocalPvpOfflineAttackResolver>().AsSingle();
  container.BindInterfacesTo<PvpOfflineAttacksController>().AsSingle();
  container.BindInterfacesTo<PvpNotificationsController>().AsSingle();
  // One class is bound twice, and the fight type passed to it tells the two squads apart.
  container.BindInterfacesTo<PvpFightSquad>().AsSingle().WithArguments(EFightType::Pvp);
  container.BindInterfacesTo<PvpFightSquad>().AsSingle().WithArguments(EFightType::PvpDefence);
  container.BindInterfacesTo<PvpFightVisualProvider>().AsSingle();
  container.BindInterfacesTo<PvpFightController>().AsSingle();
  // The id separates these texts from other EventInfoWindowData instances, so a consumer has to
  // ask for the same string.
  container.BindInstance(infoData).WithId("PvpInfoData");
  container.BindInterfacesAndSelfTo<PvpAttackTabUIController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpHistoryTabUIController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpScreenUIController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpDefenceUIController>().AsSingle();
  container.BindInterfacesAndSelfTo<PvpStartPopupUIController>().AsSingle();
  container.BindInterfacesTo<PvpHistoryAutoShow>().AsSingle();
  // A view without a usable reference is skipped silently, while the controllers above stay bound.
  BindPvpView<PvpWidgetView>(container, widgetAssetReference);
  BindPvpView<PvpScreenView>(container, screenAssetReference);
  BindPvpView<PvpStartPopupView>(container, startPopupAssetReference);
}
