#include "game_state_fixture.h"
#include "shop_item.h"

namespace {

struct Flags {
    bool topHatOwned, shoesOwned, birthdayHatOwned;
    bool topHatWorn, shoesWorn, birthdayHatWorn;
    bool operator==(const Flags&) const = default;
};

Flags flags() {
    return {Data::topHatPurchased, Data::shoesPurchased, Data::birthdayHatPurchased,
            Data::topHatEquipped,  Data::shoesEquipped,  Data::birthdayHatEquipped};
}

void setFlags(const Flags& f) {
    Data::topHatPurchased = f.topHatOwned;
    Data::shoesPurchased = f.shoesOwned;
    Data::birthdayHatPurchased = f.birthdayHatOwned;
    Data::topHatEquipped = f.topHatWorn;
    Data::shoesEquipped = f.shoesWorn;
    Data::birthdayHatEquipped = f.birthdayHatWorn;
}

struct ShopCase {
    const char* name;
    std::int64_t coinsBefore;
    Flags before;
    ShopItem item;
    bool result;
    std::int64_t coinsAfter;
    Flags after;
};

class BuyOrEquipTest : public GameStateTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(BuyOrEquipTest, Rule) {
    const ShopCase& c = GetParam();
    Data::coins = c.coinsBefore;
    setFlags(c.before);
    EXPECT_EQ(buyOrEquip(c.item), c.result);
    EXPECT_EQ(Data::coins, c.coinsAfter);
    EXPECT_EQ(flags(), c.after);
}

constexpr Flags none{};
constexpr Flags topHatOwnedAndWorn{true, false, false, true, false, false};
constexpr Flags birthdayHatOwnedAndWorn{false, false, true, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, BuyOrEquipTest,
    ::testing::Values(ShopCase{"TopHatAt149", 149, none, ShopItem::topHat, false, 149, none},
                      ShopCase{"TopHatAt150", 150, none, ShopItem::topHat, true, 0,
                               topHatOwnedAndWorn},
                      ShopCase{"BirthdayHatAt1200", 1200, none, ShopItem::birthdayHat, true, 200,
                               birthdayHatOwnedAndWorn},
                      ShopCase{"ShoesAt500",
                               500,
                               none,
                               ShopItem::shoes,
                               true,
                               0,
                               {false, true, false, false, true, false}},
                      ShopCase{"ShoesAt499WithAnotherItemOwned", 499, topHatOwnedAndWorn,
                               ShopItem::shoes, false, 499, topHatOwnedAndWorn},
                      ShopCase{"OwnedItemAtZeroCoins",
                               0,
                               {true, false, true, false, false, true},
                               ShopItem::topHat,
                               true,
                               0,
                               {true, false, true, true, false, false}},
                      ShopCase{"AlreadyWorn", 10, topHatOwnedAndWorn, ShopItem::topHat, true, 10,
                               topHatOwnedAndWorn}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameStateTest, BuyThenSwitchThenRewearForFree) {
    Data::coins = 1200;
    ASSERT_TRUE(buyOrEquip(ShopItem::birthdayHat));
    EXPECT_EQ(Data::coins, 200);
    ASSERT_TRUE(buyOrEquip(ShopItem::topHat));
    EXPECT_EQ(Data::coins, 50);
    EXPECT_EQ(flags(), (Flags{true, false, true, true, false, false}));
    ASSERT_TRUE(buyOrEquip(ShopItem::birthdayHat));
    EXPECT_EQ(Data::coins, 50);
    EXPECT_EQ(flags(), (Flags{true, false, true, false, false, true}));
}

TEST(ShopCatalogue, PricesAndPictures) {
    EXPECT_EQ(priceOf(ShopItem::topHat), 150);
    EXPECT_EQ(priceOf(ShopItem::shoes), 500);
    EXPECT_EQ(priceOf(ShopItem::birthdayHat), 1000);
    EXPECT_STREQ(picturePathOf(ShopItem::topHat), "assets/Items/tophat.png");
    EXPECT_STREQ(picturePathOf(ShopItem::shoes), "assets/Items/Shoes.png");
    EXPECT_STREQ(picturePathOf(ShopItem::birthdayHat), "assets/Items/birthday-hat.png");
}

} // namespace
