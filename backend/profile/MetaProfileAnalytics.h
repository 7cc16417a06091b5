/*
 * Declares the events that the profile load, import, upload and session restore can report, with
 * the names under which they and their parameters are sent. The methods share one private sender,
 * which looks the dispatcher up when an event is raised rather than when the object is built.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "startup/foundation/AnalyticsParameter.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// The analytics events of the profile sync; sends nothing when there is no
// dispatcher.
class MetaProfileAnalytics {
 public:
  // These texts reach the dispatcher unchanged, so renaming one changes the name under which the
  // event is logged.
  static constexpr const char* LoadFailedEvent = "MetaProfileLoadFailed";
  static constexpr const char* ApplyFailedEvent = "MetaProfileApplyFailed";
  static constexpr const char* SaveFailedEvent = "MetaProfileSaveFailed";
  static constexpr const char* SaveBlockedShrunkEvent = "MetaProfileSaveBlockedShrunk";
  static constexpr const char* LocalKeptEvent = "MetaProfileLocalKept";
  static constexpr const char* LocalOverriddenEvent = "MetaProfileLocalOverridden";
  static constexpr const char* RestoreFailedEvent = "MetaAuthRestoreFailed";
  static constexpr const char* RestoreRecoveredEvent = "MetaAuthRestoreRecovered";
  static constexpr const char* CodeParameter = "Code";
  static constexpr const char* AttemptParameter = "Attempt";
  static constexpr const char* ReasonParameter = "Reason";
  static constexpr const char* ServerModelsParameter = "ServerModels";
  static constexpr const char* LocalModelsParameter = "LocalModels";
  static constexpr const char* StatusParameter = "Status";
  // In UTF-16 code units.
  static constexpr int MaxReasonLength = 120;

  using Inject = engine::di::Deps<engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>>;
  explicit MetaProfileAnalytics(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> dispatcher)
      : _dispatcher(std::move(dispatcher)) {}

  // The sync controller passes the HTTP code as text, with 0 when no request was sent, and counts
  // attempts from 0.
  void LoadFailed(const std::string& code, std::int32_t attempt);
  void ApplyFailed(const std::optional<std::string>& reason);
  // The code is the HTTP code as text, or the controller's own TooLargeCode when the payload was
  // not sent at all.
  void SaveFailed(const std::string& code, std::int32_t attempt);
  void SaveBlockedShrunk(std::int32_t serverModels, std::int32_t localModels);
  void LocalKept(const std::string& reason);
  void LocalOverridden(const std::string& reason);
  void RestoreFailed(const std::string& status, std::int32_t attempt);
  void RestoreRecovered(std::int32_t attempt);

 private:
  void Send(const char* eventName, std::vector<AnalyticsParameter> parameters);

  // Held lazily, so building this object does not resolve the dispatcher.
  engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> _dispatcher;
};
