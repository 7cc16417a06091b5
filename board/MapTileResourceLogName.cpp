/*
 * Maps a tile's type to a name: kiosks and businesses give their localized name, jail and granny a
 * fixed word, and other types, or a tile whose class does not match its type, an empty string.
 */
#include <string>

#include "board/ETileType.h"
#include "board/MapTile.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Kiosk.h"

std::string MapTile::ResourceLogName() const {
  switch (type()) {
    case ETileType::Trade:
      if (const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(this)) return kiosk->kioskNameLocalized();
      return std::string();
    case ETileType::Business:
      if (const auto* business = dynamic_cast<const MapTile_Business*>(this)) return business->businessNameLocalized();
      return std::string();
    case ETileType::Jail:
      return "Jail";
    case ETileType::Granny:
      return "Granny";
    default:
      return std::string();
  }
}
