#pragma once

#include <memory>
#include <string>

#include "ui/items/ItemVisual.h"

// A special offer's picture and name; of type SpecialOffer.
class SpecialOfferVisual : public VisualRecord<SpecialOfferVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "SpecialOfferVisual";

  SpriteRef icon;

  SpecialOfferVisual(std::string localizedName, SpriteRef icon)
      : VisualRecord(std::move(localizedName), EItemType::SpecialOffer), icon(std::move(icon)) {}

  DROMAK_VISUAL_MEMBERS(icon)
};

// A building's picture and name; every building kind reports Kiosk.
class BuildingVisual : public VisualRecord<BuildingVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "BuildingVisual";

  SpriteRef Icon;

  BuildingVisual(SpriteRef icon, std::string localizedName)
      : VisualRecord(std::move(localizedName), EItemType::Kiosk), Icon(std::move(icon)) {}

  DROMAK_VISUAL_MEMBERS(Icon)
};

// The visual of a button that earns (an ad) or buys a reward. Abstract: only its two derived records are
// made and copied.
class MonetizationItemVisual : public VisualRecord<MonetizationItemVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "MonetizationItemVisual";

  class AdItemVisual;
  class BuyItemVisual;

  std::shared_ptr<const ItemVisual> RewardItem;

  DROMAK_VISUAL_MEMBERS(RewardItem)

 protected:
  MonetizationItemVisual(std::string localizedName, std::shared_ptr<const ItemVisual> rewardItem,
                         EItemType itemType)
      : VisualRecord(std::move(localizedName), itemType), RewardItem(std::move(rewardItem)) {}
  // Keeps the record abstract.
  virtual void MonetizationKind() const = 0;
};

// Watch an ad for the reward; of type Ads.
class MonetizationItemVisual::AdItemVisual
    : public VisualRecord<MonetizationItemVisual::AdItemVisual, MonetizationItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "AdItemVisual";

  SpriteRef Icon;
  // Shown inside the button's label.
  SpriteRef TextIcon;
  std::string LocalizedDescription;

  AdItemVisual(std::string localizedName, std::shared_ptr<const ItemVisual> rewardItem, SpriteRef icon,
               SpriteRef textIcon, std::string localizedDescription)
      : VisualRecord(std::move(localizedName), std::move(rewardItem), EItemType::Ads),
        Icon(std::move(icon)),
        TextIcon(std::move(textIcon)),
        LocalizedDescription(std::move(localizedDescription)) {}

  DROMAK_VISUAL_MEMBERS(Icon, TextIcon, LocalizedDescription)

 protected:
  void MonetizationKind() const override {}
};

// Buy the reward; of type IAP.
class MonetizationItemVisual::BuyItemVisual
    : public VisualRecord<MonetizationItemVisual::BuyItemVisual, MonetizationItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "BuyItemVisual";

  std::shared_ptr<const ItemVisual> PriceVisual;

  BuyItemVisual(std::string localizedName, std::shared_ptr<const ItemVisual> rewardItem,
                std::shared_ptr<const ItemVisual> priceVisual)
      : VisualRecord(std::move(localizedName), std::move(rewardItem), EItemType::IAP),
        PriceVisual(std::move(priceVisual)) {}

  DROMAK_VISUAL_MEMBERS(PriceVisual)

 protected:
  void MonetizationKind() const override {}
};
