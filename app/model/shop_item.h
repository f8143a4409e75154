#pragma once

#include <array>
#include <cstdint>

// The three costume items, in shop order.
enum class ShopItem { topHat, shoes, birthdayHat };

inline constexpr std::array<ShopItem, 3> allShopItems = {ShopItem::topHat, ShopItem::shoes,
                                                         ShopItem::birthdayHat};

// 150, 500 or 1000 coins.
std::int64_t priceOf(ShopItem item);

// Asset path of the item's shop picture.
const char* picturePathOf(ShopItem item);

// Buys the item when it is not owned and coins >= its price (coins fall by the price), or
// re-wears it for free when it is owned; either way it becomes the only worn item and the
// result is true. Returns false, changing nothing, when it is not owned and not affordable.
bool buyOrEquip(ShopItem item);
