#include "app/model/shop_item.h"

#include "app/model/data.h"

#include <stdexcept>

const Costume& costumeOf(ShopItem item) {
    for (const Costume& costume : costumes)
        if (costume.item == item)
            return costume;
    throw std::out_of_range("no costume row for this item");
}

std::string shopLabelOf(ShopItem item) {
    const Costume& costume = costumeOf(item);
    return std::string(costume.name) + " - Cost: " + std::to_string(costume.price) + "pts";
}

std::optional<ShopItem> wornItem() {
    for (const Costume& costume : costumes)
        if (Data::flagsOf(costume.item).equipped)
            return costume.item;
    return std::nullopt;
}

namespace {

void wearOnly(ShopItem item) {
    for (const Costume& other : costumes)
        Data::flagsOf(other.item).equipped = other.item == item;
}

} // namespace

bool buyOrEquip(ShopItem item) {
    Data::ItemFlags flags = Data::flagsOf(item);
    if (flags.purchased) {
        wearOnly(item);
        return true;
    }
    const std::int64_t price = costumeOf(item).price;
    if (Data::coins >= price) {
        Data::coins -= price;
        wearOnly(item);
        flags.purchased = true;
        return true;
    }
    return false;
}
