#include "app/model/data.h"

#include <cstdint>
#include <cstdlib>

Data::ItemFlags Data::flagsOf(ShopItem item) {
    switch (item) {
    case ShopItem::topHat:
        return {topHatPurchased, topHatEquipped};
    case ShopItem::shoes:
        return {shoesPurchased, shoesEquipped};
    case ShopItem::birthdayHat:
        return {birthdayHatPurchased, birthdayHatEquipped};
    }
    std::abort(); // not one of the named items
}

void Data::setHappiness(std::int64_t value) {
    happiness = value < 100 ? value : 100;
}

void Data::updateHappy() {
    setHappiness(saturatingAdd(happiness, -2));
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

void Data::reset() {
    coins = 0;
    happiness = 30;
    imagePath = "assets/fox-images/neutral-fox.png";
    description = "hh";
    for (const Costume& costume : costumes) {
        const ItemFlags flags = flagsOf(costume.item);
        flags.purchased = flags.equipped = false;
    }
}

Data& data() {
    static Data instance;
    return instance;
}
