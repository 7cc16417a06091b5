#include "fight/BossfightScreenViews.h"

void BossfightScreenViews::Open() { Show(true); }
