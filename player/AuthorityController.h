#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "player/IAuthorityController.h"
#include "player/IAuthorityDataProvider.h"
#include "player/IAuthorityStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "startup/foundation/Initializables.h"

// The authority rules over the stored value and the Authority table's row.
class AuthorityController final : public IAuthorityController,
                                  public IInitializable,
                                  public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IAuthorityDataProvider, IAuthorityStorage, IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IAuthorityController, IInitializable, engine::IDisposable>;

  AuthorityController(std::shared_ptr<IAuthorityDataProvider> dataProvider,
                      std::shared_ptr<IAuthorityStorage> storage,
                      std::shared_ptr<IPlayerStatsStorage> playerStatsStorage);
  ~AuthorityController() override;

  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return _onAuthorityChanged.AsObservable();
  }
  std::int32_t Authority() const override { return _storage->Authority(); }
  // Sets the starting value when GameEntersCount is exactly 1.
  void Init() override;
  void SetAuthority(std::int32_t value) override;
  void AddAuthority(std::int32_t value) override;
  float GetProfitPercent() const override;
  // The power factor does not change the result; the points are the table's factor × 100 in single
  // precision, rounded half to even.
  std::int32_t GetFightAuthority(float powerFactor, EFightResult eFightResult) const override;
  std::int32_t GetStartingAuthority() const override { return _dataProvider->GetOnStart(); }

  // Publishes (0, value) whenever the save system replaces the model.
  void Initialize() override;
  // Completes the stream, then leaves the storage's model event.
  void Dispose() override;

 private:
  std::shared_ptr<IAuthorityDataProvider> _dataProvider;
  std::shared_ptr<IAuthorityStorage> _storage;
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> _onAuthorityChanged;
  engine::SubscriptionToken _modelUpdatedToken = 0;
};
