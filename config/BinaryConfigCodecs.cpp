#include "config/BinaryConfigCodecs.h"

void BuildingsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const BuildingsData& row) const {
  writer.WriteString(row.ID);
  writer.WriteString(row.GoodsID);
  writer.WriteString(row.MobsterIDs);
  writer.WriteSingle(row.MobPower);
  writer.WriteSingle(row.MobPowerFactor);
  writer.WriteInt32(row.CostRUB);
  writer.WriteInt32(row.CostUSD);
  writer.WriteInt32(row.Levels);
  writer.WriteInt32(row.StatExpStart);
  writer.WriteInt32(row.StatExpMax);
  writer.WriteInt32(row.StatFeeRUBStart);
  writer.WriteInt32(row.StatFeeRUBMax);
  writer.WriteInt32(row.StatFeeUSDStart);
  writer.WriteInt32(row.StatFeeUSDMax);
  writer.WriteInt32(row.StatUpgradePriceRUBStart);
  writer.WriteInt32(row.StatUpgradePriceRUBMax);
  writer.WriteInt32(row.StatUpgradePriceUSDStart);
  writer.WriteInt32(row.StatUpgradePriceUSDMax);
  writer.WriteInt32(row.UpgradeLevels);
  writer.WriteInt32(row.StatCapacityUpgStart);
  writer.WriteInt32(row.StatCapacityUpgMax);
  writer.WriteInt32(row.StatSalesUpgStart);
  writer.WriteInt32(row.StatSalesUpgMax);
  writer.WriteInt32(row.StatCapacityUpgRUBStart);
  writer.WriteInt32(row.StatCapacityUpgRUBMax);
  writer.WriteInt32(row.StatCapacityUpgUSDStart);
  writer.WriteInt32(row.StatCapacityUpgUSDMax);
  writer.WriteInt32(row.StatSalesUpgRUBStart);
  writer.WriteInt32(row.StatSalesUpgRUBMax);
  writer.WriteInt32(row.StatSalesUpgUSDStart);
  writer.WriteInt32(row.StatSalesUpgUSDMax);
  writer.WriteInt32(row.BannerImageID);
}

BuildingsData BuildingsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  BuildingsData row;
  row.ID = reader.ReadString();
  row.GoodsID = reader.ReadString();
  row.MobsterIDs = reader.ReadString();
  row.MobPower = reader.ReadSingle();
  row.MobPowerFactor = reader.ReadSingle();
  row.CostRUB = reader.ReadInt32();
  row.CostUSD = reader.ReadInt32();
  row.Levels = reader.ReadInt32();
  row.StatExpStart = reader.ReadInt32();
  row.StatExpMax = reader.ReadInt32();
  row.StatFeeRUBStart = reader.ReadInt32();
  row.StatFeeRUBMax = reader.ReadInt32();
  row.StatFeeUSDStart = reader.ReadInt32();
  row.StatFeeUSDMax = reader.ReadInt32();
  row.StatUpgradePriceRUBStart = reader.ReadInt32();
  row.StatUpgradePriceRUBMax = reader.ReadInt32();
  row.StatUpgradePriceUSDStart = reader.ReadInt32();
  row.StatUpgradePriceUSDMax = reader.ReadInt32();
  row.UpgradeLevels = reader.ReadInt32();
  row.StatCapacityUpgStart = reader.ReadInt32();
  row.StatCapacityUpgMax = reader.ReadInt32();
  row.StatSalesUpgStart = reader.ReadInt32();
  row.StatSalesUpgMax = reader.ReadInt32();
  row.StatCapacityUpgRUBStart = reader.ReadInt32();
  row.StatCapacityUpgRUBMax = reader.ReadInt32();
  row.StatCapacityUpgUSDStart = reader.ReadInt32();
  row.StatCapacityUpgUSDMax = reader.ReadInt32();
  row.StatSalesUpgRUBStart = reader.ReadInt32();
  row.StatSalesUpgRUBMax = reader.ReadInt32();
  row.StatSalesUpgUSDStart = reader.ReadInt32();
  row.StatSalesUpgUSDMax = reader.ReadInt32();
  row.BannerImageID = reader.ReadInt32();
  return row;
}

void QuestDataRawBinaryCodec::WriteRow(engine::BinaryWriter& writer, const QuestDataRaw& row) const {
  writer.WriteString(row.Id);
  writer.WriteString(row.MapId);
  writer.WriteString(row.Arc);
  writer.WriteString(row.Trigger);
  writer.WriteString(row.TriggerCheck);
  writer.WriteString(row.TriggerItem);
  writer.WriteInt32(row.TriggerValue);
  writer.WriteString(row.Goal);
  writer.WriteString(row.GoalCheck);
  writer.WriteString(row.GoalItem);
  writer.WriteInt32(row.GoalValue);
  writer.WriteString(row.QuestDescShort);
  writer.WriteString(row.QuestDesc);
  writer.WriteString(row.DialogueId1);
  writer.WriteString(row.DialogueId2);
  writer.WriteString(row.Image);
  writer.WriteString(row.Rewards);
}

QuestDataRaw QuestDataRawBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  QuestDataRaw row;
  row.Id = reader.ReadString();
  row.MapId = reader.ReadString();
  row.Arc = reader.ReadString();
  row.Trigger = reader.ReadString();
  row.TriggerCheck = reader.ReadString();
  row.TriggerItem = reader.ReadString();
  row.TriggerValue = reader.ReadInt32();
  row.Goal = reader.ReadString();
  row.GoalCheck = reader.ReadString();
  row.GoalItem = reader.ReadString();
  row.GoalValue = reader.ReadInt32();
  row.QuestDescShort = reader.ReadString();
  row.QuestDesc = reader.ReadString();
  row.DialogueId1 = reader.ReadString();
  row.DialogueId2 = reader.ReadString();
  row.Image = reader.ReadString();
  row.Rewards = reader.ReadString();
  return row;
}

void QuestDialogueBinaryCodec::WriteRow(engine::BinaryWriter& writer, const QuestDialogueData& row) const {
  writer.WriteString(row.Id);
  writer.WriteString(row.DialogueId1);
  writer.WriteInt32(row.DialogueStep1);
  writer.WriteString(row.DialogueCharacterId1);
  writer.WriteString(row.DialogueSide1);
  writer.WriteString(row.DialogueTextId1);
  writer.WriteString(row.DialogueId2);
  writer.WriteInt32(row.DialogueStep2);
  writer.WriteString(row.DialogueCharacterId2);
  writer.WriteString(row.DialogueSide2);
  writer.WriteString(row.DialogueTextId2);
}

QuestDialogueData QuestDialogueBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  QuestDialogueData row;
  row.Id = reader.ReadString();
  row.DialogueId1 = reader.ReadString();
  row.DialogueStep1 = reader.ReadInt32();
  row.DialogueCharacterId1 = reader.ReadString();
  row.DialogueSide1 = reader.ReadString();
  row.DialogueTextId1 = reader.ReadString();
  row.DialogueId2 = reader.ReadString();
  row.DialogueStep2 = reader.ReadInt32();
  row.DialogueCharacterId2 = reader.ReadString();
  row.DialogueSide2 = reader.ReadString();
  row.DialogueTextId2 = reader.ReadString();
  return row;
}
