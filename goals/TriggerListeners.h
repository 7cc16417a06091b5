#pragma once

#include "engine/di/Deps.h"
#include "goals/ITriggerListener.h"

// The listeners of the five play moments. None reacts yet: live-ops content that starts on one of these
// moments hooks in here.
template <ETriggerType Type>
class EmptyTriggerListener : public ITriggerListener {
 public:
  using Interfaces = engine::di::Implements<ITriggerListener>;
  ETriggerType TriggerType() const override { return Type; }
  void OnTriggered() override {}
};

class EnterGameTriggerListener final : public EmptyTriggerListener<ETriggerType::GameEnter> {};
class FightLoseTriggerListener final : public EmptyTriggerListener<ETriggerType::FightLose> {};
class FightWinTriggerListener final : public EmptyTriggerListener<ETriggerType::FightWin> {};
class DistinctChangeTriggerListener final : public EmptyTriggerListener<ETriggerType::DistinctChange> {};
class CurrencyNotEnoughTriggerListener final : public EmptyTriggerListener<ETriggerType::CurrencyNotEnough> {};
