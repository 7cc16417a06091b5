/*
 * Implements console commands that report on the purchase history, add a test entry or clear it.
 * Each command finds the storage through the service locator when it runs, so none depends on the
 * object that registered it. Reports copy the entries, group or sort them, collect lines and log
 * them as one text. Entries without a product id are left out of the reports' counts.
 */
#include "features/shop/PurshaseCheats.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "features/shop/IPurchasesStorage.h"

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

// The purchases of one product. The number of `times` is its count, and they keep the order of the
// list that was grouped, so `front()` is the latest only when that list was sorted newest first.
struct ProductCount {
  std::string id;
  std::vector<engine::DateTime> times;
};

std::string Date(const engine::DateTime& when) { return when.ToString(kDateFormat); }

// The entries with a product id grouped by product, in order of first appearance, then ordered by count,
// highest first; ties keep that order.
std::vector<ProductCount> ByCount(const std::vector<ProductInfoSave>& entries) {
  std::vector<ProductCount> products;
  for (const auto& entry : entries) {
    if (entry.productID.empty()) continue;
    auto found = std::find_if(products.begin(), products.end(),
                              [&entry](const ProductCount& p) { return p.id == entry.productID; });
    // push_back may move the vector's elements and invalidate `found`, so it is pointed at the new
    // last element before use.
    if (found == products.end()) {
      products.push_back({entry.productID, {}});
      found = products.end() - 1;
    }
    found->times.push_back(entry.lastPurchaseTime);
  }
  std::stable_sort(products.begin(), products.end(),
                   [](const ProductCount& a, const ProductCount& b) { return a.times.size() > b.times.size(); });
  return products;
}

// Sorts a copy, leaving the stored history in its own order. Equal times keep their stored order,
// which matters for migrated entries, where copies of one product share a time.
std::vector<ProductInfoSave> NewestFirst(const std::vector<ProductInfoSave>& entries) {
  std::vector<ProductInfoSave> sorted;
  for (const auto& entry : entries)
    if (!entry.productID.empty()) sorted.push_back(entry);
  std::stable_sort(sorted.begin(), sorted.end(), [](const ProductInfoSave& a, const ProductInfoSave& b) {
    return a.lastPurchaseTime > b.lastPurchaseTime;
  });
  return sorted;
}

// Puts breaks only between lines. A line that itself starts with a break therefore shows as a
// blank line followed by its text.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// Logs the missing storage itself, so callers only need to return on null.
std::shared_ptr<IPurchasesStorage> Purchases() {
  auto purchases = LocatedService<IPurchasesStorage>();
  if (!purchases) engine::Log::Error("[PurshaseCheats] No purchase records");
  return purchases;
}

}  // namespace

PurshaseCheats::PurshaseCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("print_purchases", "Отображает все IAP покупки", &PurshaseCheats::PrintPurchases);
  // The trailing list names the command's argument; commands without one leave it out.
  console->Add("purchase_add_test", "Добавляет тестовую IAP покупку (productID)", &PurshaseCheats::AddTestPurchase,
               {{"productID"}});
  console->Add("purchase_clear", "Очищает все сохраненные покупки", &PurshaseCheats::ClearPurchases);
  console->Add("purchase_stats", "Показывает статистику по покупкам", &PurshaseCheats::PurchaseStats);
  console->Add("purchase_count", "Показывает количество покупок по productID", &PurshaseCheats::PurchaseCount,
               {{"productID"}});
}

void PurshaseCheats::PrintPurchases() {
  const auto purchases = Purchases();
  if (!purchases) return;
  // Sorting before ByCount is what makes `front()` the last purchase of each product below.
  const auto newest = NewestFirst(purchases->ProductPurchases());
  if (newest.empty()) {
    engine::Log::Info("Нет сохраненных IAP покупок");
    return;
  }
  std::vector<std::string> lines{fmt::format("=== ВСЕГО IAP ПОКУПОК: {0} ===", newest.size())};
  for (const auto& product : ByCount(newest)) {
    lines.push_back("\nProduct ID: " + product.id);
    lines.push_back(fmt::format("  Количество покупок: {0}", product.times.size()));
    lines.push_back(fmt::format("  Последняя покупка: {0}", Date(product.times.front())));
    // A single purchase is already shown as the last one, so the full list starts at two.
    if (product.times.size() >= 2) {
      lines.push_back("  Все покупки:");
      for (const auto& when : product.times) lines.push_back(fmt::format("    - {0}", Date(when)));
    }
  }
  lines.push_back(fmt::format("\n=== ИТОГО: {0} покупок ===", newest.size()));
  engine::Log::Info(Join(lines));
}

// Adds to the history only. The id is not checked against the shop and the spent totals do not
// move, so purchase_stats then shows one more purchase but the same sums.
void PurshaseCheats::AddTestPurchase(const std::string& productId) {
  if (productId.empty()) {
    engine::Log::Error("Необходимо указать productID");
    return;
  }
  const auto purchases = Purchases();
  if (!purchases) return;
  const engine::DateTime now = engine::DateTime::UtcNow();
  purchases->AddProductPurchase({productId, now});
  engine::Log::Info(fmt::format("Добавлена тестовая покупка: {0} в {1}", productId, Date(now)));
}

void PurshaseCheats::ClearPurchases() {
  const auto purchases = Purchases();
  if (!purchases) return;
  // Taken before clearing, because ProductPurchases refers to the live list and would count 0
  // afterwards. It includes entries without an id, which the reports skip.
  const auto count = purchases->ProductPurchases().size();
  // Empties the history only; spent totals and granted keys stay.
  purchases->ClearProductPurchase();
  engine::Log::Info(fmt::format("Очищено покупок: {0}", count));
}

void PurshaseCheats::PurchaseStats() {
  const auto purchases = Purchases();
  if (!purchases) return;
  const auto products = ByCount(purchases->ProductPurchases());
  if (products.empty()) {
    engine::Log::Info("Нет сохраненных покупок");
    return;
  }
  std::size_t total = 0;
  // Summed over the groups so that it agrees with the lines below: entries A, B, A give two
  // products and a total of three.
  for (const auto& product : products) total += product.times.size();
  std::vector<std::string> lines{"=== СТАТИСТИКА ПОКУПОК ===",
                                 fmt::format("Всего уникальных продуктов: {0}", products.size()),
                                 fmt::format("Всего покупок: {0}", total), "\nПокупки по продуктам:"};
  for (const auto& product : products) lines.push_back(fmt::format("  {0}: {1} покупок", product.id, product.times.size()));
  lines.push_back("\nПотрачено по типам валют:");
  bool any = false;
  // These sums come from the stored totals, not from the history, so they need not match the
  // counts above. Types outside this list, such as Subscription, are not shown.
  for (const EItemType type : {EItemType::IAP, EItemType::USD, EItemType::RUB, EItemType::Ads}) {
    const float spent = purchases->GetTotalSpentPurchases(type);
    // Also skips types never recorded, for which the storage answers 0.
    if (spent <= 0) continue;
    lines.push_back(fmt::format("  {0}: {1}", engine::Enum::ToString(type), spent));
    any = true;
  }
  if (!any) lines.push_back("  Нет данных о потраченных средствах");
  engine::Log::Info(Join(lines));
}

// Matches the id exactly, including case. The list is filtered after sorting, so the first time
// kept is the latest purchase.
void PurshaseCheats::PurchaseCount(const std::string& productId) {
  if (productId.empty()) {
    engine::Log::Error("Необходимо указать productID");
    return;
  }
  const auto purchases = Purchases();
  if (!purchases) return;
  std::vector<engine::DateTime> times;
  for (const auto& entry : NewestFirst(purchases->ProductPurchases()))
    if (entry.productID == productId) times.push_back(entry.lastPurchaseTime);
  if (times.empty()) {
    engine::Log::Info("Покупок с productID '" + productId + "' не найдено");
    return;
  }
  std::vector<std::string> lines{"=== ПОКУПКИ: " + productId + " ===", fmt::format("Всего покупок: {0}", times.size()),
                                 fmt::format("Последняя покупка: {0}", Date(times.front()))};
  if (times.size() >= 2) {
    lines.push_back("\nВсе покупки:");
    for (const auto& when : times) lines.push_back(fmt::format("  - {0}", Date(when)));
  }
  engine::Log::Info(Join(lines));
}
