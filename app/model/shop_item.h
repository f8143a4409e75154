#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The costume items, in shop order.
enum class ShopItem { topHat, shoes, birthdayHat };

// Everything the game shows or says about one costume item, written once.
struct Costume {
    ShopItem item;
    const char* name;        // as the shop labels it: "Top Hat"
    std::int64_t price;      // coins, taken once when bought
    const char* shopPicture; // asset path of the shop picture
    const char* foxSuffix;   // inserted before ".png" in the pet pictures that show it worn
    const char* spokenName;  // how screen readers name it in a sentence: "top hat"
};

// One row per item, in shop order. The order is also the precedence when more than one item
// is flagged as worn: the earlier row wins.
inline constexpr std::array<Costume, 3> costumes = {{
    {ShopItem::topHat, "Top Hat", 150, "assets/Items/tophat.png", "-tophat", "top hat"},
    {ShopItem::shoes, "Shoes", 500, "assets/Items/Shoes.png", "-shoes", "shoes"},
    {ShopItem::birthdayHat, "Birthday Hat", 1000, "assets/Items/birthday-hat.png", "-birth-hat",
     "birthday hat"},
}};

// The item's row.
const Costume& costumeOf(ShopItem item);

// The shop's label: "<name> - Cost: <price>pts", e.g. "Top Hat - Cost: 150pts". It shows the
// price whether or not the item is owned.
std::string shopLabelOf(ShopItem item);

// The first worn item in table order, or none when no item is worn.
std::optional<ShopItem> wornItem();

// Buys the item when it is not owned and coins >= its price (coins fall by the price), or
// re-wears it for free when it is owned; either way it becomes the only worn item and the
// result is true. Returns false, changing nothing, when it is not owned and not affordable.
bool buyOrEquip(ShopItem item);
