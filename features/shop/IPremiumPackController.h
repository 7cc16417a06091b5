#pragma once

#include "features/offers/ISpecialOfferController.h"

class IPremiumPackController : public virtual ISpecialOfferController {};
