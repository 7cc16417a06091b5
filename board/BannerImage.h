#pragma once

#include <cstdint>

// A banner picture of a tile's building, by its number in the art; -1 is no banner.
struct BannerImage {
  std::int32_t id = -1;

  bool isNone() const { return id == -1; }
  static BannerImage FromID(std::int32_t id) { return BannerImage{id}; }
  static const BannerImage None;

  friend bool operator==(const BannerImage&, const BannerImage&) = default;
};

inline const BannerImage BannerImage::None{-1};
