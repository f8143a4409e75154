#include "app/model/shop_item.h"
#include "tests/model/game_state_fixture.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Every row's two flags, in table order.
struct Flags {
    std::vector<bool> owned, worn;
    // Compares all six members, so one EXPECT_EQ also catches a change to a flag the case is not
    // about.
    bool operator==(const Flags&) const = default;
};

void PrintTo(const Flags& f, std::ostream* os) {
    *os << "owned";
    for (bool owned : f.owned)
        *os << ' ' << owned;
    *os << ", worn";
    for (bool worn : f.worn)
        *os << ' ' << worn;
}

Flags flags() {
    Flags f;
    for (const Costume& costume : costumes) {
        f.owned.push_back(Data::flagsOf(costume.item).purchased);
        f.worn.push_back(Data::flagsOf(costume.item).equipped);
    }
    return f;
}

// The flags with the rows owned as given and only row worn (none for no row).
Flags ownedAndWorn(const std::set<std::size_t>& owned, std::optional<std::size_t> worn) {
    Flags f;
    for (std::size_t row = 0; row < costumes.size(); ++row) {
        f.owned.push_back(owned.contains(row));
        f.worn.push_back(row == worn);
    }
    return f;
}

void setFlags(const Flags& f) {
    for (std::size_t row = 0; row < costumes.size(); ++row) {
        Data::flagsOf(costumes[row].item).purchased = f.owned[row];
        Data::flagsOf(costumes[row].item).equipped = f.worn[row];
    }
}

// A row other than row, for the cases where another item is owned and worn.
std::size_t otherRow(std::size_t row) {
    return row == 0 ? 1 : 0;
}

// A tap on a row's item from a state made of the row's own price and flags: the coins and
// flags before, the result expected, and the coins and flags after.
struct Expected {
    std::int64_t coinsBefore;
    Flags before;
    bool result;
    std::int64_t coinsAfter;
    Flags after;
};

struct Kind {
    const char* name;
    Expected (*of)(std::size_t row);
};

const Flags none = ownedAndWorn({}, std::nullopt);

const Kind kinds[] = {
    {"OneCoinShort", // nothing owned: refused, nothing changes
     [](std::size_t row) -> Expected {
         const std::int64_t price = costumes[row].price;
         return {price - 1, none, false, price - 1, none};
     }},
    {"ExactPrice", // bought: nothing left, owned and worn
     [](std::size_t row) -> Expected {
         return {costumes[row].price, none, true, 0, ownedAndWorn({row}, row)};
     }},
    {"PriceAndChange",
     [](std::size_t row) -> Expected {
         return {costumes[row].price + 200, none, true, 200, ownedAndWorn({row}, row)};
     }},
    {"OneCoinShortWithAnotherItemWorn", // refused, whatever else is owned
     [](std::size_t row) -> Expected {
         const std::int64_t price = costumes[row].price;
         const Flags otherWorn = ownedAndWorn({otherRow(row)}, otherRow(row));
         return {price - 1, otherWorn, false, price - 1, otherWorn};
     }},
    {"OwnedAtZeroCoins", // worn again for free, the other taken off
     [](std::size_t row) -> Expected {
         const std::size_t other = otherRow(row);
         return {0, ownedAndWorn({row, other}, other), true, 0, ownedAndWorn({row, other}, row)};
     }},
    {"AlreadyWorn", // true, nothing changes
     [](std::size_t row) -> Expected {
         return {10, ownedAndWorn({row}, row), true, 10, ownedAndWorn({row}, row)};
     }},
};

struct ShopCase {
    std::size_t row;
    const Kind* kind;
};

// A row's name as a test-name part: letters and digits only, "TopHat".
std::string rowName(std::size_t row) {
    std::string name;
    for (const char* c = costumes[row].name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

// Every kind of tap on every row of the table.
std::vector<ShopCase> everyCase() {
    std::vector<ShopCase> cases;
    for (std::size_t row = 0; row < costumes.size(); ++row)
        for (const Kind& kind : kinds)
            cases.push_back({row, &kind});
    return cases;
}

std::string nameOf(const ShopCase& c) {
    return rowName(c.row) + c.kind->name;
}

void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << nameOf(c);
}

class BuyOrEquipTest : public GameStateTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(BuyOrEquipTest, Rule) {
    const ShopCase& c = GetParam();
    const Expected e = c.kind->of(c.row);
    Data::coins = e.coinsBefore;
    setFlags(e.before);
    EXPECT_EQ(buyOrEquip(costumes[c.row].item), e.result);
    EXPECT_EQ(Data::coins, e.coinsAfter);
    EXPECT_EQ(flags(), e.after);
}

INSTANTIATE_TEST_SUITE_P(EveryItem, BuyOrEquipTest, ::testing::ValuesIn(everyCase()),
                         [](const auto& info) { return nameOf(info.param); });

// For every two items: buy one, buy the other (the first stays owned, no longer worn), then put
// the first on again for nothing.
TEST_F(GameStateTest, BuyThenSwitchThenRewearForFree) {
    for (std::size_t first = 0; first < costumes.size(); ++first) {
        for (std::size_t second = 0; second < costumes.size(); ++second) {
            if (first == second)
                continue;
            SCOPED_TRACE(rowName(first) + " then " + rowName(second));
            Data::reset();
            Data::coins = costumes[first].price + costumes[second].price + 50;
            ASSERT_TRUE(buyOrEquip(costumes[first].item));
            EXPECT_EQ(Data::coins, costumes[second].price + 50);
            ASSERT_TRUE(buyOrEquip(costumes[second].item));
            EXPECT_EQ(Data::coins, 50);
            EXPECT_EQ(flags(), ownedAndWorn({first, second}, second));
            ASSERT_TRUE(buyOrEquip(costumes[first].item));
            EXPECT_EQ(Data::coins, 50);
            EXPECT_EQ(flags(), ownedAndWorn({first, second}, first));
        }
    }
}

// What every row of the table must be for the shop, its pictures and its words to work:
// names, spoken names, pictures and suffixes each the item's own, a price to pay, and the
// picture names the asset rule allows (assets_test loads every picture the rows name).
TEST(CostumeTable, EveryRowIsAnItemOfItsOwn) {
    ASSERT_GE(costumes.size(), 2u); // the cases above wear another item
    std::set<ShopItem> items;
    std::set<std::string> names, spokenNames, pictures, suffixes;
    std::set<const bool*> flagsSeen;
    for (const Costume& costume : costumes) {
        SCOPED_TRACE(costume.name);
        EXPECT_TRUE(items.insert(costume.item).second) << "item listed twice";
        EXPECT_TRUE(names.insert(costume.name).second) << "name listed twice";
        EXPECT_TRUE(spokenNames.insert(costume.spokenName).second) << "spoken name listed twice";
        EXPECT_TRUE(pictures.insert(costume.shopPicture).second) << "shop picture listed twice";
        EXPECT_TRUE(suffixes.insert(costume.foxSuffix).second) << "pet suffix listed twice";
        EXPECT_FALSE(std::string(costume.name).empty());
        EXPECT_FALSE(std::string(costume.spokenName).empty());
        EXPECT_GT(costume.price, 0);
        EXPECT_EQ(&costumeOf(costume.item), &costume);

        // A shop picture in the Items folder; a suffix inserted before ".png" of a pet picture,
        // lower case like every pet picture's name.
        const std::string picture = costume.shopPicture;
        EXPECT_TRUE(picture.starts_with("assets/Items/")) << picture;
        EXPECT_TRUE(picture.ends_with(".png")) << picture;
        EXPECT_GT(picture.size(), std::string("assets/Items/.png").size()) << picture;
        EXPECT_EQ(picture.find('/', std::string("assets/Items/").size()), std::string::npos)
            << picture;
        const std::string suffix = costume.foxSuffix;
        ASSERT_GE(suffix.size(), 2u) << suffix;
        EXPECT_EQ(suffix.front(), '-') << suffix;
        EXPECT_NE(suffix.back(), '-') << suffix;
        for (char c : suffix)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || c == '-') << suffix;

        // Its own two flags, apart from every other row's.
        const Data::ItemFlags f = Data::flagsOf(costume.item);
        EXPECT_NE(&f.purchased, &f.equipped);
        EXPECT_TRUE(flagsSeen.insert(&f.purchased).second) << "owned flag shared";
        EXPECT_TRUE(flagsSeen.insert(&f.equipped).second) << "worn flag shared";
    }
}

// The shop labels each item with its name and price, in table order.
TEST(CostumeTable, LabelsShowNameAndPrice) {
    for (const Costume& costume : costumes)
        EXPECT_EQ(shopLabelOf(costume.item),
                  std::string(costume.name) + " - Cost: " + std::to_string(costume.price) + "pts");
}

// With several worn flags the earliest row wins: set from the last row up, each newly worn
// row is the one reported.
TEST_F(GameStateTest, WornItemFollowsTheTableOrder) {
    EXPECT_EQ(wornItem(), std::nullopt);
    for (std::size_t row = costumes.size(); row-- > 0;) {
        SCOPED_TRACE(costumes[row].name);
        Data::flagsOf(costumes[row].item).equipped = true;
        EXPECT_EQ(wornItem(), costumes[row].item);
    }
}

} // namespace
