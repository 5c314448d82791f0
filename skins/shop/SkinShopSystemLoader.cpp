/*
 * Turns the rows of the collection's product table into shop products and initializes the shop
 * with them. Row reads cells by column name and raises a ProductTableError naming the table, row
 * and column when a cell is absent or not an integer. LoadSkinProducts builds for each row a
 * product with a leveled price and a pick-up bundle. The shop is initialized only after the whole
 * table has been read, so one bad row stops the load before the shop is touched.
 */
#include "skins/shop/SkinShopSystemLoader.h"

#include <fmt/format.h>

#include <variant>

#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/Shop.h"
#include "framework/economy/shop/modules/LumpSum.h"
#include "framework/economy/shop/modules/PickUpBundle.h"
#include "framework/records/CSVUtility.h"
#include "skins/shop/LeveledCurrencyPayment.h"

namespace zolt {

namespace {

// A row of the table with its place, for cells read as text or integers.
class Row {
 public:
  // Keeps references to the entry and the table name, so a Row must not outlive the parsed table
  // or the loader's parts.
  Row(const Korvi::CSVUtility::Entry& entry, const std::string& table, size_t index)
      : entry_(entry), table_(table), index_(index) {}

  std::string Text(const char* column) const {
    auto it = entry_.find(column);
    if (it == entry_.end()) Fail(column, "is missing");
    // A cell may hold a string, an int32 or another number type; each is turned into text, so a
    // name or tag made of digits still reads as text.
    return std::visit(
        [](const auto& v) -> std::string {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>)
            return v;
          else if constexpr (std::is_same_v<V, int32_t>)
            return std::to_string(v);
          else
            return fmt::format("{}", v);
        },
        it->second);
  }
  // Goes through the text form, so an integer cell and a string cell holding digits are read
  // alike.
  int32_t Int(const char* column) const { return ParseInt(column, Text(column)); }
  std::vector<int32_t> Ints(const char* column) const {
    std::vector<int32_t> out;
    for (const std::string& part : Split(Text(column))) out.push_back(ParseInt(column, part));
    return out;
  }

  // Split at every space, as the table's lists are written (empty parts kept).
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
      const size_t space = text.find(' ', start);
      // At the last part space is npos, and substr cuts the oversized length at the end of the
      // text. "a b" gives "a" and "b", "a  b" gives an empty part between them, and an empty text
      // gives one empty part.
      parts.push_back(text.substr(start, space - start));
      if (space == std::string::npos) return parts;
      start = space + 1;
    }
  }

 private:
  int32_t ParseInt(const char* column, const std::string& text) const {
    if (auto v = Korvi::CSVUtility::ParseInt(text)) return *v;
    Fail(column, fmt::format("\"{0}\" is not an integer", text));
  }
  [[noreturn]] void Fail(const char* column, const std::string& what) const {
    // The index counts from 0 and the message from 1, so the first entry is reported as row 1.
    throw ProductTableError(fmt::format("{0}: row {1}, column \"{2}\": {3}", table_, index_ + 1, column, what));
  }

  const Korvi::CSVUtility::Entry& entry_;
  const std::string& table_;
  size_t index_;
};

}  // namespace

engine::Task<> SkinShopSystemLoader::LoadSelf() {
  // Loading again starts from an empty list instead of adding every product twice.
  _products.clear();
  LoadSkinProducts();
  // The shop pointer is checked inside LoadSkinProducts, so that call has to come first.
  _p.shop->Initialize(_products);
  co_return;
}

void SkinShopSystemLoader::LoadSkinProducts() {
  using Korvi::ShopSystem::PickUpBundle;
  using Korvi::ShopSystem::Product;
  // Checked before the loop, which dereferences these pointers for each row.
  if (!_p.shop || !_p.itemManager || !_p.inventory || !_p.coin || !_p.diamond || !_p.currencyManager)
    throw std::logic_error("SkinShopSystemLoader :: a part is missing");

  const Korvi::CSVUtility::CSV csv = Korvi::CSVUtility::Read(_p.collectionProductCsv);
  for (size_t i = 0; i < csv.entries.size(); ++i) {
    const Row row(csv.entries[i], _p.tableName, i);
    const std::string name = row.Text("name");
    // The product's name is its first tag, ahead of those in the tags column, so it can be used as
    // a tag too.
    std::vector<std::string> tags{name};
    for (std::string& tag : Row::Split(row.Text("tags"))) tags.push_back(std::move(tag));
    const int32_t id = row.Int("id");
    std::vector<PickUpBundle::Entry> items;
    for (int32_t item : row.Ints("items")) items.push_back({item, 1, 1});
    // Any text other than exactly "coin" selects the diamond currency.
    const Korvi::Currency::CurrencyType& currency = row.Text("currency") == "coin" ? *_p.coin : *_p.diamond;
    std::vector<int32_t> prices = row.Ints("prices");

    auto product = std::make_shared<Product>(id, 2147483647, tags);
    // The purchase level is stored under this id, so renaming a row starts its price from the
    // first level again, and two rows of one name would share a key.
    product->SetPayment(
        std::make_shared<LeveledCurrencyPayment>("payment_" + name, currency, *_p.currencyManager, std::move(prices)));
    product->SetAcquisition(std::make_shared<Korvi::ShopSystem::LumpSum>());
    // The bundle keeps working with the inventory and item manager given here, so these belong to
    // the parts the loader cannot do without.
    product->SetBundle(std::make_shared<PickUpBundle>(std::move(items), *_p.inventory, *_p.itemManager));
    _products.push_back(std::move(product));
  }
}

}  // namespace zolt
