#pragma once

#include "app/model/shop_item.h"

#include <chrono>
#include <cstdint>
#include <string>

// The whole game state, held in class-level fields: one copy per process, starting from the
// same values at every launch and never saved. A Data object has no state of its own.
class Data {
public:
    static inline std::int64_t coins = 0;
    // At most 100 once stored through setHappiness; no lower bound (it may go negative).
    static inline std::int64_t happiness = 30;
    // Derived values, written only by AnimalImage::refreshImage and petDescription.
    static inline std::string imagePath = "assets/fox-images/neutral-fox.png";
    static inline std::string description = "hh";
    static inline bool topHatEquipped = false;
    static inline bool shoesEquipped = false;
    static inline bool birthdayHatEquipped = false;
    // Owned flags only ever go from false to true.
    static inline bool topHatPurchased = false;
    static inline bool shoesPurchased = false;
    static inline bool birthdayHatPurchased = false;

    // An item's two flags, for reading and writing. Every row of the costume table has its
    // own pair; a value that names no item aborts.
    struct ItemFlags {
        bool& purchased;
        bool& equipped;
    };
    static ItemFlags flagsOf(ShopItem item);

    // How often each open pet screen runs updateHappy: five minutes, the first run one whole
    // period after the screen opens.
    static constexpr std::chrono::microseconds decayPeriod{300'000'000};

    // Stores value, or 100 when value is 100 or more. Negative values are stored as they are.
    void setHappiness(std::int64_t value);

    // One decay step: happiness falls by 2 (50 -> 48, 1 -> -1, 0 -> -2), stopping at the
    // int64 minimum rather than wrapping round.
    void updateHappy();

    // Puts every field back to its start value. The game never calls this; tests do.
    static void reset();
};

// a + b, held at the int64 limits instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

// The single Data object, created on first use.
Data& data();
