#pragma once

#include <string>
#include <string_view>
#include <vector>

class Fighter;
class FightManager;
struct TrophyData;

// The fight's details of the QA trace: fighter lists, trophies, the fight speed as a transition. The writers are
// switch-only and write only while the trace is enabled.
class QaTraceFight {
 public:
  static constexpr const char* FightSpeedKey = "fight:speed";
  static constexpr int MaxItems = 12;

  // At most three decimals, no trailing zeros ("0.###", invariant).
  static std::string Num(float value);
  // "-" for none; else the first 12 fighters as "<card id>:<power>:L<level>" ("?" for one without a card)
  // joined by ",", then ",+<n>" for the n not listed.
  static std::string Fighters(const std::vector<const Fighter*>& fighters);

  // Switch-only.
  // The fight speed changed: a "fight:speed" transition.
  static void Speed(float value, std::string_view src);
  // The enemies of a fight that starts.
  static void FightStart(std::string_view type, const std::vector<const Fighter*>& enemies);
  // The same from the manager's fight: its enemy gang's fight type and its enemy fighters.
  static void FightStart(const FightManager* manager);
  // "src=trophy goods=<id>:<count> items=<type>:<amount>,..." ("-" without currencies); nothing without a
  // trophy.
  static void Reward(const TrophyData* trophy);

  // The trophy's detail text.
  static std::string Trophy(const TrophyData& trophy);
};
