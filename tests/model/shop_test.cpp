#include "app/model/shop_item.h"
#include "tests/model/game_state_fixture.h"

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

TEST(ShopCatalogue, ShopOrderLabelsPricesAndPictures) {
    struct Row {
        ShopItem item;
        const char* label;
        std::int64_t price;
        const char* picture;
    };
    const Row rows[] = {
        {ShopItem::topHat, "Top Hat - Cost: 150pts", 150, "assets/Items/tophat.png"},
        {ShopItem::shoes, "Shoes - Cost: 500pts", 500, "assets/Items/Shoes.png"},
        {ShopItem::birthdayHat, "Birthday Hat - Cost: 1000pts", 1000,
         "assets/Items/birthday-hat.png"},
    };
    ASSERT_EQ(costumes.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(costumes[i].item, rows[i].item) << "shop order";
        EXPECT_EQ(shopLabelOf(rows[i].item), rows[i].label);
        EXPECT_EQ(costumeOf(rows[i].item).price, rows[i].price);
        EXPECT_STREQ(costumeOf(rows[i].item).shopPicture, rows[i].picture);
    }
}

TEST_F(GameStateTest, WornItemFollowsTheTableOrder) {
    EXPECT_EQ(wornItem(), std::nullopt);
    Data::birthdayHatEquipped = true;
    EXPECT_EQ(wornItem(), ShopItem::birthdayHat);
    Data::shoesEquipped = true;
    EXPECT_EQ(wornItem(), ShopItem::shoes);
    Data::topHatEquipped = true;
    EXPECT_EQ(wornItem(), ShopItem::topHat);
}

} // namespace
