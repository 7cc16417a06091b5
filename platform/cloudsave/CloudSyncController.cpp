#include "platform/cloudsave/CloudSyncController.h"

#include <atomic>
#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/codec/Fnv1a.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "playerdata/cloudsave/CloudSavePayloadCodec.h"

CloudSyncController::CloudSyncController(std::shared_ptr<ICloudSaveController> cloudSaveController,
                                         std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
                                         std::shared_ptr<IUserAuthenticationController> userAuthentication,
                                         std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                                         engine::di::List<ICloudSaveTrigger> saveTriggers,
                                         std::shared_ptr<IGameLoadState> gameLoadState)
    : _cloudSaveController(std::move(cloudSaveController)),
      _playerDataStorageController(std::move(playerDataStorageController)),
      _userAuthentication(std::move(userAuthentication)),
      _generalFlagsStorage(std::move(generalFlagsStorage)),
      _saveTriggers(std::move(saveTriggers)),
      _gameLoadState(std::move(gameLoadState)) {}

CloudSyncController::~CloudSyncController() { Dispose(); }

void CloudSyncController::Initialize() { DelayedInitialize(weak_from_this(), _lifetime.Token()).Forget(); }

engine::Task<> CloudSyncController::DelayedInitialize(std::weak_ptr<Self> weak, engine::CancellationToken token) {
  std::shared_ptr<IGameLoadState> gameLoadState;
  if (auto self = weak.lock()) gameLoadState = self->_gameLoadState;
  if (!gameLoadState) co_return;
  // Checked at the end of each frame: the game turns ready during a frame, and the triggers must be heard
  // from the next frame on, when the game's first requests can come.
  auto ready = engine::WaitUntil([gameLoadState] { return gameLoadState->IsGameReady(); },
                                 engine::PlayerLoopTiming::EndOfFrame, token)
                   .SuppressCancellation();
  const bool cancelled = co_await ready;
  auto self = weak.lock();
  if (cancelled || !self || self->_lifetime.IsCancellationRequested()) co_return;
  for (const auto& trigger : self->_saveTriggers)
    if (trigger) trigger->OnSaveTriggered().Subscribe(self.get(), &Self::OnSaveTriggered);
  self->_subscribed = true;
}

// A build under way finishes on its own; only the triggers are let go.
void CloudSyncController::Dispose() {
  _lifetime.Cancel();
  if (!_subscribed) return;
  _subscribed = false;
  for (const auto& trigger : _saveTriggers)
    if (trigger) trigger->OnSaveTriggered().Unsubscribe(this, &Self::OnSaveTriggered);
}

// Every priority is handled alike: the upload waits for the end of the frame.
void CloudSyncController::OnSaveTriggered(EMetaSavePriority) { RequestUpload(); }

void CloudSyncController::RequestUpload() {
  if (_isSaveTriggered) return;
  _isSaveTriggered = true;
  UploadDataOnEndOfFrame(shared_from_this()).Forget();
}

engine::Task<> CloudSyncController::UploadDataOnEndOfFrame(std::shared_ptr<Self> self) {
  co_await engine::EndOfFrame();
  self->_isSaveTriggered = false;
  self->UploadData(false).Forget();
}

engine::Task<> CloudSyncController::FlushAsync() { return UploadData(true); }

bool CloudSyncController::IsUserAuthenticated() const {
  return _userAuthentication && _userAuthentication->IsSignedIn();
}

engine::Task<> CloudSyncController::UploadData(bool immediate) { return UploadBody(shared_from_this(), immediate); }

engine::Task<> CloudSyncController::UploadBody(std::shared_ptr<Self> self, bool immediate) {
  if (!self->_gameLoadState || !self->_gameLoadState->IsGameReady()) co_return;
  auto& cloud = *self->_cloudSaveController;
  if (!cloud.IsCloudAvailable()) co_return;
  if (cloud.RequiresSignIn() && !self->IsUserAuthenticated()) {
    engine::Log::Info("[CloudSyncController]: User not authenticated, skipping cloud save");
    co_return;
  }
  if (!self->_generalFlagsStorage->AnsweredCloudSaveDialog() || !cloud.IsCloudLoadVerified()) {
    engine::Log::Info("[CloudSyncController]: Cloud state not resolved/verified yet, skipping upload.");
    co_return;
  }
  if (cloud.IsUploading()) {
    self->_isUploadPending = true;
    co_return;
  }
  {
    std::lock_guard lock(self->_uploadLock);
    if (self->_isBuildingPayload) {
      self->_isUploadPending = true;
      co_return;
    }
    self->_isBuildingPayload = true;
  }

  std::exception_ptr failure;
  try {
    auto build = BuildPayload(self, immediate);
    Payload payload = co_await build;
    if (!self->_loggedPayloadSize) {
      self->_loggedPayloadSize = true;
      engine::Log::Info("[CloudSyncController]: Payload built, " + CloudSavePayloadCodec::DescribeSize(*payload));
    }
    const std::uint64_t hash = ComputeHash(payload.get());
    if (self->_hasUploadedHash && hash == self->_lastUploadedHash) {
      engine::Log::Info("[CloudSyncController]: Payload unchanged, skipping upload");
    } else {
      auto save = self->_cloudSaveController->TrySaveToCloudAsync(payload);
      const bool ok = co_await save;
      // A failed upload keeps the old hash, so the next request offers the same payload again.
      if (ok) {
        self->_hasUploadedHash = true;
        self->_lastUploadedHash = hash;
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  self->EndBuild();
  if (failure) std::rethrow_exception(failure);
}

engine::Task<CloudSyncController::Payload> CloudSyncController::BuildPayload(std::shared_ptr<Self> self,
                                                                            bool immediate) {
  std::vector<std::shared_ptr<IPlayerDataStorage>>& storages = self->_storages;
  self->_playerDataStorageController->CopyPlayerDataStoragesInto(storages);
  // Each model's text is written into its own buffer and the array into one more, all kept from build to
  // build, so a build of models that have not grown allocates nothing.
  std::string& text = self->_payloadText;
  text.clear();
  text += '[';
  auto stopwatch = engine::Stopwatch::StartNew();
  for (std::size_t index = 0; index < storages.size(); ++index) {
    const auto& storage = storages[index];
    // The check comes before each storage, so one large model may still run past the budget.
    if (!immediate && stopwatch.ElapsedMilliseconds() > MaxTimePerFrameMs) {
      co_await engine::NextFrame();
      stopwatch.Restart();
    }
    if (index > 0) text += ',';
    if (index >= self->_modelTexts.size()) self->_modelTexts.resize(index + 1);
    std::string& modelText = self->_modelTexts[index];
    if (storage && storage->WriteJsonTokenText(modelText))
      text += modelText;
    else
      text += "null";
  }
  text += ']';
  storages.clear();
  co_return self->KeptPayload(text);
}

CloudSyncController::Payload CloudSyncController::KeptPayload(const std::string& text) {
  // The last payload is refilled once nobody holds it any more (its upload has ended); one still held gets
  // a new one. Its room grows with some slack, so a payload that grows by a few bytes keeps its buffer.
  if (!_payload || _payload.use_count() != 1) {
    _payload = std::make_shared<std::vector<std::uint8_t>>();
  } else {
    // The thread that let go of it last is done reading it.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  if (_payload->capacity() < text.size()) _payload->reserve(text.size() + text.size() / 8);
  _payload->assign(text.begin(), text.end());
  return _payload;
}

void CloudSyncController::EndBuild() {
  {
    std::lock_guard lock(_uploadLock);
    _isBuildingPayload = false;
  }
  if (_isUploadPending) {
    _isUploadPending = false;
    RequestUpload();
  }
}

std::uint64_t CloudSyncController::ComputeHash(const std::vector<std::uint8_t>* bytes) {
  if (!bytes) return engine::Fnv1a64().Value();
  return engine::Fnv1a64Hash(engine::ByteView(bytes->data(), bytes->size()));
}
