/*
 * Drives the download popup from a polling coroutine. Show opens the popup and starts
 * UpdateProcess, which asks the assets manager for progress at intervals and passes it to Update.
 * Hide closes the popup and cancels the loop, while Dispose only cancels it. The loop reaches the
 * controller through the shared cell _self, which the destructor sets to null, so a loop that
 * resumes later can tell that the controller is gone.
 */
#include "content/MapLoadPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

MapLoadPopupController::MapLoadPopupController(engine::di::Lazy<IContentPopups> popups,
                                               engine::di::Lazy<IRemoteAssetsManager> remoteAssets,
                                               std::shared_ptr<ICdnRouteResolver> routes,
                                               std::shared_ptr<ILocalization> localization,
                                               engine::di::Lazy<IAddressablesMapLoadController> mapLoad)
    : _popups(std::move(popups)),
      _remoteAssets(std::move(remoteAssets)),
      _routes(std::move(routes)),
      _localization(std::move(localization)),
      _mapLoad(std::move(mapLoad)) {}

MapLoadPopupController::~MapLoadPopupController() {
  *_self = nullptr;
  // Must come after the cell is cleared, so that a loop resumed by this cancellation already finds
  // null.
  Dispose();
}

void MapLoadPopupController::Show(std::int32_t mapId) {
  try {
    // Stops the loop of an earlier Show; otherwise two loops would write to the same popup.
    if (_cts) _cts->Cancel();
    _cts.emplace();
    engine::Task<bool> answer = _popups.Value()->ShowProgress(TitleLocalizationKey,
                                                              _localization->Get(TitleLocalizationWaitingKey), 0);
    answer.Forget();
    engine::Task<> loop = UpdateProcess(_self, mapId, _cts->Token());
    loop.Forget();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

std::string MapLoadPopupController::Description(const std::optional<OverallProgress>& info) const {
  if (!info) return {};
  // One MB is 1048576 bytes here: 5767168 of 12582912 bytes read "5.5 / 12.0 MB". A total of zero
  // is raised to 0.0001 and prints as 0.0.
  const float downloaded = static_cast<float>(info->DownloadedBytes) / 1048576.0f;
  const float total = std::max(static_cast<float>(info->TotalBytes) / 1048576.0f, 0.0001f);
  return fmt::format("{0:.1f} / {1:.1f} MB · {2}", downloaded, total, _routes ? _routes->CurrentProviderDisplayCode() : "");
}

void MapLoadPopupController::Update(const std::optional<OverallProgress>& info) {
  _popups.Value()->UpdateProgress(TitleLocalizationKey, Description(info), info ? info->Progress : 0);
}

engine::Task<> MapLoadPopupController::UpdateProcess(std::shared_ptr<MapLoadPopupController*> self, std::int32_t mapId,
                                                     engine::CancellationToken token) {
  try {
    // -1 stands for no progress seen yet. A first progress of 0 already ends the loop below, as it
    // is above -1.
    float lastProgress = -1;
    const std::string loadedText = (*self)->_localization->Get(TitleLocalizationLoadedKey);
    const std::shared_ptr<IRemoteAssetsManager> assets = (*self)->_remoteAssets.Value();
    bool loadedAlready = false;
    while (!token.IsCancellationRequested() && lastProgress <= -1) {
      const std::optional<OverallProgress> info = assets->GetOverallProgress();
      if (info) {
        lastProgress = info->Progress;
        (*self)->Update(info);
      } else if ((*self)->_mapLoad.Value()->IsMapLoaded(mapId)) {
        // Nothing was ever downloading and the district is in: nothing to wait for.
        loadedAlready = true;
        break;
      }
      engine::Wait wait = engine::Delay(100, engine::TimeKind::Scaled, token);
      // Cancellation or a destroyed controller ends the loop without the loaded text. *self has to
      // be tested after each wait, before it is used again.
      if (co_await std::move(wait).SuppressCancellation() || !*self) co_return;
    }
    while (!loadedAlready && !token.IsCancellationRequested()) {
      const std::optional<OverallProgress> info = assets->GetOverallProgress();
      // Progress that was there and is now gone counts as finished, so the loaded text follows.
      if (!info) break;
      (*self)->Update(info);
      // A null group counts as not loaded; an empty group list counts as finished.
      if (std::all_of(info->Groups.begin(), info->Groups.end(),
                      [](const auto& group) { return group && group->State == EGroupState::Loaded; }))
        break;
      engine::Wait wait = engine::Delay(400, engine::TimeKind::Scaled, token);
      if (co_await std::move(wait).SuppressCancellation() || !*self) co_return;
    }
    if (!*self) co_return;
    (*self)->_popups.Value()->UpdateProgress(TitleLocalizationKey, loadedText, 1);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

void MapLoadPopupController::Hide() {
  try {
    // A failure to close is only logged, so the loop is still cancelled afterwards.
    _popups.Value()->ForceClose();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
  if (_cts) _cts->Cancel();
  _cts.reset();
}

void MapLoadPopupController::Dispose() {
  if (_cts) _cts->Cancel();
  _cts.reset();
}
