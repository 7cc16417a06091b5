/*
 * Turns the PvP opponents and the attack history into card records and draws them into their tab
 * views; the two controllers follow the same pattern. Attach subscribes to the view and to the
 * data source and draws, and a change of the data redraws. A redraw shows the texts at once, then
 * starts a background load of the portraits that may draw the same cards a second time. A shared
 * generation counter, raised by a redraw and by Detach, tells a running load that its cards are
 * out of date.
 */
#include "features/liveops/pvp/PvpTabUIControllers.h"

#include <functional>
#include <utility>

#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "features/liveops/pvp/PvpScreenTexts.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"

namespace {

// Loads the cards' portraits one by one and draws the cards again once they are in, unless a newer draw
// (another generation) took their place.
template <typename TData>
engine::Task<> LoadPvpCardPortraitsAsync(std::shared_ptr<IPvpAvatarProvider> avatars, std::vector<TData> cards,
                                         std::vector<std::string> skins, std::shared_ptr<std::uint64_t> generation,
                                         std::uint64_t drawn, std::function<void(const std::vector<TData>&)> draw,
                                         engine::CancellationToken token) {
  // Stays false while no portrait came in, in which case the second draw is left out because it
  // would show the same cards again.
  bool any = false;
  for (std::size_t i = 0; i < cards.size() && i < skins.size(); ++i) {
    // A card without a skin id keeps its null portrait and costs no load: with skins "a", "" and
    // "b", cards 0 and 2 are loaded and one draw follows.
    if (skins[i].empty()) continue;
    engine::Task<std::shared_ptr<engine::Sprite>> load = avatars->GetAsync(skins[i]);
    std::shared_ptr<engine::Sprite> sprite = co_await load;
    // Either may have changed during the wait. Without this test an old load would draw over the
    // cards of a newer redraw, or into a view that was detached. The counter is owned jointly, so
    // it can be read even after the controller is gone.
    if (token.IsCancellationRequested() || *generation != drawn) co_return;
    cards[i].Avatar = std::move(sprite);
    any = any || cards[i].Avatar != nullptr;
  }
  if (any) draw(cards);
}

}  // namespace

PvpAttackTabUIController::PvpAttackTabUIController(std::shared_ptr<IPvpAttackController> attack,
                                                   std::shared_ptr<IPvpAvatarProvider> avatars,
                                                   std::shared_ptr<IPvpPointsController> points,
                                                   std::shared_ptr<ILocalization> localization)
    : _attack(std::move(attack)),
      _avatars(std::move(avatars)),
      _points(std::move(points)),
      _localization(std::move(localization)) {}

PvpAttackTabUIController::~PvpAttackTabUIController() { Dispose(); }

void PvpAttackTabUIController::Attach(PvpAttackTabView* view) {
  // Detaching first ends the old data subscription and outdates a running load, so attaching twice
  // does not double the redraws.
  Detach();
  if (!view || _disposed) return;
  _view = view;
  _view->OnOpponentClicked().Subscribe(this, [this](const std::string& id) { _onOpponentSelected.Raise(id); });
  _attack->OnOpponentsChanged().Subscribe(this, [this] { Redraw(); });
  Redraw();
}

void PvpAttackTabUIController::Detach() {
  // Raised even without a view, so a load still waiting for a sprite gives up instead of drawing
  // into the view that was let go.
  ++*_generation;
  _attack->OnOpponentsChanged().UnsubscribeAll(this);
  if (_view) _view->Teardown();
  _view = nullptr;
}

PvpOpponentCardData PvpAttackTabUIController::CardOf(const PvpOpponent& opponent) const {
  PvpOpponentCardData card;
  card.OpponentId = opponent.Id;
  card.Difficulty = opponent.Difficulty;
  const std::string key = pvp_screen_texts::DifficultyKey(opponent.Difficulty);
  card.DifficultyText = key.empty() ? std::string() : _localization->Get(key);
  card.Name = _localization->Get(opponent.NicknameKey);
  card.EdpsText = MFormat::Quantity(opponent.TeamEdps);
  card.RewardText = MFormat::Quantity(_points->Multiplied(opponent.RewardPoints));
  return card;
}

void PvpAttackTabUIController::Redraw() {
  if (!_view || _disposed) return;
  std::vector<PvpOpponentCardData> cards;
  std::vector<std::string> skins;
  for (const PvpOpponent& opponent : _attack->Opponents()) {
    cards.push_back(CardOf(opponent));
    skins.push_back(opponent.AvatarSkinId);
  }
  // This draw has to come before the cards are moved into the loader. Their Avatar is still null
  // here, so the portraits stay hidden until the second draw.
  _view->DrawOpponents(cards);
  const std::uint64_t drawn = ++*_generation;
  // The callback holds the view reference and not the controller, since the load can outlast the
  // controller; the reference is tested again before the draw.
  engine::Ref<PvpAttackTabView> view = _view;
  std::function<void(const std::vector<PvpOpponentCardData>&)> draw =
      [view](const std::vector<PvpOpponentCardData>& loaded) {
        if (view) view->DrawOpponents(loaded);
      };
  engine::Task<> portraits = LoadPvpCardPortraitsAsync(_avatars, std::move(cards), std::move(skins), _generation,
                                                       drawn, std::move(draw), _lifetime->Token());
  portraits.Forget();
}

void PvpAttackTabUIController::Dispose() {
  if (_disposed) return;
  Detach();
  _disposed = true;
  _lifetime->Cancel();
  _onOpponentSelected.Clear();
}

PvpHistoryTabUIController::PvpHistoryTabUIController(std::shared_ptr<IPvpHistoryController> history,
                                                     std::shared_ptr<IPvpAvatarProvider> avatars,
                                                     std::shared_ptr<IPvpEventParamsProvider> params,
                                                     std::shared_ptr<ILocalization> localization)
    : _history(std::move(history)),
      _avatars(std::move(avatars)),
      _params(std::move(params)),
      _localization(std::move(localization)) {}

PvpHistoryTabUIController::~PvpHistoryTabUIController() { Dispose(); }

void PvpHistoryTabUIController::Attach(PvpHistoryTabView* view) {
  Detach();
  if (!view || _disposed) return;
  _view = view;
  _view->OnRevengeClicked().Subscribe(this, [this](const std::string& id) { _onRevengeSelected.Raise(id); });
  _history->OnHistoryChanged().Subscribe(this, [this] { Redraw(); });
  Redraw();
}

void PvpHistoryTabUIController::Detach() {
  ++*_generation;
  _history->OnHistoryChanged().UnsubscribeAll(this);
  if (_view) _view->Teardown();
  _view = nullptr;
}

void PvpHistoryTabUIController::SetLoginMode(bool loginMode) {
  if (_loginMode == loginMode) return;
  // Kept even without a view, where Redraw returns at once; the next Attach then draws in this
  // mode.
  _loginMode = loginMode;
  Redraw();
}

PvpHistoryCardData PvpHistoryTabUIController::CardOf(const PvpAttackRecord& record) const {
  PvpHistoryCardData card;
  card.OpponentId = record.Opponent.Id;
  card.Difficulty = record.Opponent.Difficulty;
  card.Name = _localization->Get(record.Opponent.NicknameKey);
  card.EdpsText = MFormat::Quantity(record.Opponent.TeamEdps);
  card.PointsText = pvp_screen_texts::PointsText(record.PointsEarned);
  // The order of the tests matters: a lost fight reads as lost even when it was an offline attack,
  // and an offline attack with any other outcome reads as defended.
  const char* status = record.Outcome == EPvpFightOutcome::PlayerLost ? pvp_screen_texts::LoseKey
                       : record.IsOfflineAttack                        ? pvp_screen_texts::DefendedKey
                                                                       : pvp_screen_texts::WinKey;
  card.StatusText = _localization->Get(status);
  card.RevengeText = pvp_screen_texts::RevengeText(_localization->Get(pvp_screen_texts::RevengeKey));
  // Outside login mode the season parameters are not asked. In login mode HasData() is tested
  // before Run() is read, and missing parameters mean no revenge.
  const bool allowedHere =
      !_loginMode || (_params->HasData() && _params->Run()->AllowAttackFromLoginHistoryWindow);
  card.ShowRevenge = allowedHere && _history->CanRevenge(&record);
  return card;
}

void PvpHistoryTabUIController::Redraw() {
  if (!_view || _disposed) return;
  std::vector<PvpHistoryCardData> cards;
  std::vector<std::string> skins;
  for (const PvpAttackRecord& record : _history->Records()) {
    cards.push_back(CardOf(record));
    skins.push_back(record.Opponent.AvatarSkinId);
  }
  _view->DrawRecords(cards);
  // Raised before the new load starts, so an earlier load finds a different number and the new one
  // finds its own.
  const std::uint64_t drawn = ++*_generation;
  engine::Ref<PvpHistoryTabView> view = _view;
  std::function<void(const std::vector<PvpHistoryCardData>&)> draw =
      [view](const std::vector<PvpHistoryCardData>& loaded) {
        if (view) view->DrawRecords(loaded);
      };
  engine::Task<> portraits = LoadPvpCardPortraitsAsync(_avatars, std::move(cards), std::move(skins), _generation,
                                                       drawn, std::move(draw), _lifetime->Token());
  portraits.Forget();
}

void PvpHistoryTabUIController::Dispose() {
  if (_disposed) return;
  Detach();
  _disposed = true;
  _lifetime->Cancel();
  _onRevengeSelected.Clear();
}
