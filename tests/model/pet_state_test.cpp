/*
 * Checks how happiness and worn items turn into the pet's picture and text, and how the launch
 * values, the happiness rules and the shared task board behave. The tests write the static fields
 * of Data directly, call the model, then read those fields back. That state is global, so they
 * rely on GameStateTest to reset it around each test.
 */
#include "app/model/animal_image.h"
#include "tests/model/game_state_fixture.h"

#include <string>
#include <tuple>

namespace {

// The exact wording expected for each band. A worn item changes the picture but leaves these texts
// as they are.
const std::string sadText =
    "Patches is a sad fox right now. Maybe do some tasks to make him happier?";
const std::string neutralText = "Patches is a neutral fox, but he still is not happy.";
const std::string happyText = "Patches is a happy fox! Great job!";

// The pet picture plain with item worn: the item's suffix, from its costume row, before ".png".
std::string wearing(std::string plain, ShopItem item) {
    // The path must end in ".png", as the position is counted back from the end. The 29 characters
    // of "assets/fox-images/sad-fox.png" put the suffix at 25, right after "fox".
    return plain.insert(plain.size() - std::string(".png").size(), costumeOf(item).foxSuffix);
}

// A number as a test-name part: letters and digits only, "Minus40" for -40.
std::string signedName(std::int64_t value) {
    return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

struct MoodCase {
    std::int64_t happiness;
    bool topHat, shoes, birthdayHat;
    std::string imagePath;
    std::string description;
};

class MoodTest : public GameStateTest, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(MoodTest, PictureAndTextFollowHappinessAndWornItem) {
    const MoodCase& c = GetParam();
    Data::happiness = c.happiness;
    Data::topHatEquipped = c.topHat;
    Data::shoesEquipped = c.shoes;
    Data::birthdayHatEquipped = c.birthdayHat;
    // Both calls work from the values they find in Data, so happiness and flags have to be set
    // before them.
    animalImage().refreshImage();
    animalImage().petDescription();
    EXPECT_EQ(Data::imagePath, c.imagePath);
    EXPECT_EQ(Data::description, c.description);
}

// The rows without an item sit on both sides of each band edge: 33 is sad and 34 neutral, 66
// neutral and 67 happy. Happiness below zero stays sad.
INSTANTIATE_TEST_SUITE_P(
    Bands, MoodTest,
    ::testing::Values(
        MoodCase{30, false, false, false, "assets/fox-images/sad-fox.png", sadText},
        MoodCase{33, false, false, false, "assets/fox-images/sad-fox.png", sadText},
        MoodCase{34, false, false, false, "assets/fox-images/neutral-fox.png", neutralText},
        MoodCase{66, false, false, false, "assets/fox-images/neutral-fox.png", neutralText},
        MoodCase{67, false, false, false, "assets/fox-images/happy-fox.png", happyText},
        MoodCase{100, false, false, false, "assets/fox-images/happy-fox.png", happyText},
        MoodCase{-40, false, false, false, "assets/fox-images/sad-fox.png", sadText},
        MoodCase{10, true, false, false, wearing("assets/fox-images/sad-fox.png", ShopItem::topHat),
                 sadText},
        MoodCase{50, false, true, false,
                 wearing("assets/fox-images/neutral-fox.png", ShopItem::shoes), neutralText},
        MoodCase{80, false, false, true,
                 wearing("assets/fox-images/happy-fox.png", ShopItem::birthdayHat), happyText},
        MoodCase{-3, false, false, true,
                 wearing("assets/fox-images/sad-fox.png", ShopItem::birthdayHat), sadText},
        MoodCase{100, true, false, false,
                 wearing("assets/fox-images/happy-fox.png", ShopItem::topHat), happyText},
        // With several worn flags: top hat over shoes over birthday hat.
        MoodCase{50, true, true, false,
                 wearing("assets/fox-images/neutral-fox.png", ShopItem::topHat), neutralText},
        MoodCase{70, false, true, true, wearing("assets/fox-images/happy-fox.png", ShopItem::shoes),
                 happyText},
        MoodCase{20, true, true, true, wearing("assets/fox-images/sad-fox.png", ShopItem::topHat),
                 sadText}),
    [](const ::testing::TestParamInfo<MoodCase>& info) {
        const MoodCase& c = info.param;
        // GoogleTest needs a distinct name for each case, so happiness and all set flags go in: 50
        // with top hat and shoes becomes "Happiness50TopHatShoes".
        std::string name = "Happiness" + signedName(c.happiness);
        if (c.topHat)
            name += "TopHat";
        if (c.shoes)
            name += "Shoes";
        if (c.birthdayHat)
            name += "BirthdayHat";
        if (!c.topHat && !c.shoes && !c.birthdayHat)
            name += "NoItem";
        return name;
    });

TEST_F(GameStateTest, HappinessAboveHundredLeavesDerivedFieldsUntouched) {
    // Marker values that no band produces, so a write by either call would show. Happiness is
    // assigned directly because setHappiness would cap 101 to 100.
    Data::imagePath = "before.png";
    Data::description = "before";
    Data::happiness = 101;
    Data::topHatEquipped = true;
    animalImage().refreshImage();
    animalImage().petDescription();
    EXPECT_EQ(Data::imagePath, "before.png");
    EXPECT_EQ(Data::description, "before");
}

TEST_F(GameStateTest, StartValues) {
    EXPECT_EQ(Data::coins, 0);
    EXPECT_EQ(Data::happiness, 30);
    // Reset does not derive these two: 30 gives the sad picture once refreshImage runs, but the
    // launch state holds the neutral one.
    EXPECT_EQ(Data::imagePath, "assets/fox-images/neutral-fox.png");
    EXPECT_EQ(Data::description, "hh");
    EXPECT_FALSE(Data::topHatEquipped || Data::shoesEquipped || Data::birthdayHatEquipped);
    EXPECT_FALSE(Data::topHatPurchased || Data::shoesPurchased || Data::birthdayHatPurchased);
    EXPECT_FALSE(taskManagerExists());
}

TEST_F(GameStateTest, SetHappinessCapsAtHundredOnly) {
    // Only the upper end is limited: 137 becomes 100, while -5 and even INT64_MIN are stored
    // unchanged.
    for (auto [given, stored] : {std::pair<std::int64_t, std::int64_t>{99, 99},
                                 {100, 100},
                                 {137, 100},
                                 {-5, -5},
                                 {INT64_MAX, 100},
                                 {INT64_MIN, INT64_MIN}}) {
        data().setHappiness(given);
        EXPECT_EQ(Data::happiness, stored) << "setHappiness(" << given << ")";
    }
}

TEST_F(GameStateTest, DecayStepLowersByTwoPastZero) {
    for (auto [before, after] :
         {std::pair<std::int64_t, std::int64_t>{50, 48}, {100, 98}, {1, -1}, {0, -2}}) {
        // The step has no floor, so 1 becomes -1.
        Data::happiness = before;
        data().updateHappy();
        EXPECT_EQ(Data::happiness, after) << "from " << before;
    }
}

// The board comes into being at its first use and is then the one every caller changes.
TEST_F(GameStateTest, BoardIsBuiltOnFirstUseAndShared) {
    ASSERT_FALSE(taskManagerExists());
    TaskManager& first = taskManager();
    EXPECT_TRUE(taskManagerExists());
    // A copy of the shared pointer keeps the old task alive after completeTask replaces it in the
    // slot, so its reward can still be read below.
    const auto before = first.tasks[2];
    taskManager().completeTask(2);
    EXPECT_NE(first.tasks[2], before) << "a change through a later use shows on the first";
    EXPECT_EQ(Data::coins, before->reward);
}

} // namespace
