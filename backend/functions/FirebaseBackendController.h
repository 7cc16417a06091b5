#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/functions/IBackendController.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonLibrary.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/Functions.h"

namespace sdk::cloud {
class IAuth;
}

// The backend's three callable functions "check", "saveUpdated" and "claim" over the cloud platform, called
// as the platform's signed-in user. Every call carries the build environment; a call rejected as
// unauthenticated gets a fresh token and is made once more. No mutable state: overlapping calls are
// independent.
class FirebaseBackendController final : public IBackendController,
                                        public std::enable_shared_from_this<FirebaseBackendController> {
 public:
  // The region of the cloud functions.
  static constexpr const char* Region = "us-central1";

  using Inject = engine::di::Deps<sdk::cloud::ICloudApp, sdk::cloud::IFunctions, sdk::cloud::IAuth>;
  using Interfaces = engine::di::Implements<IBackendController>;

  FirebaseBackendController(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp,
                            std::shared_ptr<sdk::cloud::IFunctions> functions,
                            std::shared_ptr<sdk::cloud::IAuth> auth);

  engine::Task<std::optional<CheckResult>> CheckAsync() override;
  engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedAsync() override;
  engine::Task<std::optional<ClaimResult>> ClaimAsync(std::vector<std::string> rewardIds) override;
  engine::Task<std::optional<SyncResult>> SyncAsync() override;

  // "Dev", "Stage" or "Prod" of the game's build configuration; "Prod" when there is none.
  static std::string EnvironmentName();

 private:
  using Self = FirebaseBackendController;

  static engine::Task<std::optional<CheckResult>> CheckBody(std::shared_ptr<const Self> self);
  static engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedBody(std::shared_ptr<const Self> self);
  static engine::Task<std::optional<ClaimResult>> ClaimBody(std::shared_ptr<const Self> self,
                                                            std::vector<std::string> rewardIds);
  static engine::Task<std::optional<SyncResult>> SyncBody(std::shared_ptr<Self> self);
  // Calls `functionName`; a rejection as unauthenticated refreshes the token and calls once more. Errors of
  // the refresh, of the second call and any other error reach the caller.
  static engine::Task<sdk::cloud::HttpsCallableResult> CallWithAuthRefreshAsync(
      std::shared_ptr<const Self> self, std::string functionName, nlohmann::json request);
  // The signed-in cloud user's id, or none.
  std::optional<std::string> CurrentUserId() const;

  sdk::cloud::AppOptions _app;
  sdk::cloud::Functions _functions;
  std::shared_ptr<sdk::cloud::IAuth> _auth;
};
