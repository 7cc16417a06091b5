#pragma once

#include <cstdint>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/homeinterior/HomeInteriorModel.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the home save. Before the first load the getters answer a new model's values. Every
// room and furniture index is checked: a read past the save answers -1 (false for a flag), a write past
// it is refused with a warning, so a save built for fewer rooms or items never overruns.
class HomeInteriorStorage final : public AbstractPlayerDataStorage<HomeInteriorModel>, public IHomeInteriorStorage {
 public:
  using Interfaces = engine::di::Implements<IHomeInteriorStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  void SetRooms(std::vector<HomeInteriorRoomModel> rooms) override;
  std::int32_t CurrentRoomIndex() const override { return Read().CurrentRoom; }
  void SetCurrentRoomIndex(std::int32_t index) override;
  bool IsRoomUnlocked(std::int32_t roomIndex) const override;
  void SetRoomUnlocked(std::int32_t roomIndex, bool unlocked) override;
  std::int32_t GetRoomId(std::int32_t roomIndex) const override;
  std::int32_t GetFurnitureLevel(std::int32_t roomIndex, std::int32_t furnitureIndex) const override;
  void SetFurnitureLevel(std::int32_t roomIndex, std::int32_t furnitureIndex, std::int32_t level) override;
  bool IsRoomsInitialized() const override { return !Read().Rooms.empty(); }
  std::int32_t GetMaxFurnitureLevel() const override;
  std::int32_t RoomCount() const override { return static_cast<std::int32_t>(Read().Rooms.size()); }
  std::int32_t FurnitureCount(std::int32_t roomIndex) const override;
  void EnsureFurniture(std::int32_t roomIndex, std::int32_t count, std::int32_t level) override;

 private:
  const HomeInteriorModel& Read() const;
  HomeInteriorModel& Edit();
  const HomeInteriorRoomModel* RoomAt(std::int32_t roomIndex) const;
};
