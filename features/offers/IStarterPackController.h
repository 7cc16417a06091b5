#pragma once

#include "features/offers/ISpecialOfferController.h"

class IStarterPackController : public virtual ISpecialOfferController {};
