/*
 * Reads the doubles bonus settings from the Misc table once; without that table every setting
 * except the first multiplier becomes 0.
 */
#include "board/DiceDoubleBonusDataProvider.h"

void DiceDoubleBonusDataProvider::InitializeConfig() {
  _doubleCoef = _misc ? _misc->GetValue<float>(EMiscType::DoubleCoef) : 0.0f;
  _minIncome = _misc ? _misc->GetValue<std::int32_t>(EMiscType::DoubleDefault) : 0;
  _multipliers = {{1, 1.0f},
                  {2, _misc ? _misc->GetValue<float>(EMiscType::DoubleMulti_2) : 0.0f},
                  {3, _misc ? _misc->GetValue<float>(EMiscType::DoubleMulti_3) : 0.0f}};
}
