#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

namespace engine {

// Sorting by a key where elements with equal keys must keep their order ("order by"). Where that order
// does not matter, std::sort will do, and tests must not pin the order of equal elements.

template <std::ranges::random_access_range R, class KeyFn, class Compare = std::ranges::less>
void StableSortBy(R&& range, KeyFn key, Compare compare = {}) {
  std::ranges::stable_sort(range, compare, key);
}

// Largest key first; equal keys still keep their order (not a reversed ascending sort).
template <std::ranges::random_access_range R, class KeyFn, class Compare = std::ranges::less>
void StableSortByDescending(R&& range, KeyFn key, Compare compare = {}) {
  std::ranges::stable_sort(
      range, [&](const auto& a, const auto& b) { return std::invoke(compare, b, a); }, key);
}

// Sorted copies.
template <class T, class KeyFn, class Compare = std::ranges::less>
std::vector<T> OrderBy(std::vector<T> items, KeyFn key, Compare compare = {}) {
  StableSortBy(items, key, compare);
  return items;
}

template <class T, class KeyFn, class Compare = std::ranges::less>
std::vector<T> OrderByDescending(std::vector<T> items, KeyFn key, Compare compare = {}) {
  StableSortByDescending(items, key, compare);
  return items;
}

}  // namespace engine
