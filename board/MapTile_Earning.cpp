/*
 * Carries out the payment and window handling that earning tiles share. OnPassThrough takes the
 * level's fee from the subclass through the adjustments, books it and shows it. ShowTileUI gives
 * the panel a callback to OpenWindow, which checks the building record before the subclass opens
 * its window.
 */
#include "board/MapTile_Earning.h"

#include <fmt/format.h>

#include <vector>

#include "board/GameEventManager.h"
#include "board/IBoardHud.h"
#include "board/TileIncome.h"
#include "board/events/GameEvent_ChangeFee.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "player/IAuthorityController.h"

void MapTile_Earning::OnCreated() {
  auto* locator = ServiceLocator::Instance();
  _authorityController = locator ? locator->Get<IAuthorityController>() : nullptr;
}

CurrencyContainer MapTile_Earning::AdjustIncome(const CurrencyContainer& income) const {
  return TileIncome::Adjust(income, _authorityController.get());
}

void MapTile_Earning::OnPassThrough() {
  if (State() == ETileState::Acquired && HasBuildingRecord(true)) {
    CurrencyContainer fee = ApplyFeeModifiers(AdjustIncome(LevelFee()));
    // Each event gets the amount the one before it returned, so their order can matter.
    for (const auto& event : GameEventManager::RunningEvents<GameEvent_ChangeFee>()) fee = event->ModifyPrice(fee);
    CurrencyOpArgs args;
    args.ObjectName = tileID;
    args.MechanicName = EMechanicName::Map;
    args.MechanicDetail = FeeMechanicDetail();
    args.ObjectLevel = Level();
    Economy::Add(fee, args);
    TileIncome::ShowFee(*this, fee);
  }
  // Runs for tiles that pay nothing too.
  MapTile::OnPassThrough();
}

void MapTile_Earning::Init() {
  dontDraw = false;
  MapTile::Init();
}

void MapTile_Earning::ShowTileUI(bool show) {
  const auto ui = LocatedService<IBoardHud>();
  if (!ui) return;
  if (show)
    ui->DrawTilePanel(*this, [self = engine::Ref<MapTile_Earning>(this)] {
      // The panel may call this later, so the tile is held by Ref and tested first.
      if (self) self->OpenWindow();
    });
  else
    ui->ShowTilePanel(false);
}

void MapTile_Earning::OpenWindow() {
  if (!HasBuildingRecord(true)) return;
  if (const auto ui = LocatedService<IBoardHud>()) OpenTileWindow(*ui);
}
