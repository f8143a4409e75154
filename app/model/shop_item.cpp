#include "shop_item.h"

#include "data.h"

namespace {

struct Flags {
    bool& purchased;
    bool& equipped;
};

Flags flagsOf(ShopItem item) {
    switch (item) {
    case ShopItem::topHat:
        return {Data::topHatPurchased, Data::topHatEquipped};
    case ShopItem::shoes:
        return {Data::shoesPurchased, Data::shoesEquipped};
    case ShopItem::birthdayHat:
        break;
    }
    return {Data::birthdayHatPurchased, Data::birthdayHatEquipped};
}

void wearOnly(ShopItem item) {
    for (ShopItem other : allShopItems)
        flagsOf(other).equipped = other == item;
}

} // namespace

std::int64_t priceOf(ShopItem item) {
    switch (item) {
    case ShopItem::topHat:
        return 150;
    case ShopItem::shoes:
        return 500;
    case ShopItem::birthdayHat:
        break;
    }
    return 1000;
}

const char* picturePathOf(ShopItem item) {
    switch (item) {
    case ShopItem::topHat:
        return "assets/Items/tophat.png";
    case ShopItem::shoes:
        return "assets/Items/Shoes.png";
    case ShopItem::birthdayHat:
        break;
    }
    return "assets/Items/birthday-hat.png";
}

bool buyOrEquip(ShopItem item) {
    Flags flags = flagsOf(item);
    if (flags.purchased) {
        wearOnly(item);
        return true;
    }
    if (Data::coins >= priceOf(item)) {
        Data::coins -= priceOf(item);
        wearOnly(item);
        flags.purchased = true;
        return true;
    }
    return false;
}
