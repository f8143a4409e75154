/*
 * Checks the five-slot task board: how it is filled, how a slot is refreshed or completed, and how
 * texts and rewards are drawn. Completing a task pays its reward as coins and as happiness, then
 * refreshes the slot with a text not on the board. Some tests build their own TaskManager, while
 * others use the global one from taskManager(), which generateTaskNoDupes also consults. The
 * fixture's fixed seed makes the random draws, and so the statistical checks, repeatable.
 */
#include "tests/model/game_state_fixture.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Copies the texts in slot order, so the result stays valid after the board changes or, for a
// temporary board, is gone.
std::vector<std::string> namesOn(const TaskManager& board) {
    std::vector<std::string> names;
    for (const auto& task : board.tasks)
        names.push_back(task->name);
    return names;
}

bool inCatalogue(const std::string& text) {
    return std::find(taskCatalogue.begin(), taskCatalogue.end(), text) != taskCatalogue.end();
}

TEST_F(GameStateTest, NewBoardHoldsSlotsZeroToFourWithRewardsTenToNineteen) {
    bool sawDuplicateText = false;
    for (int board = 0; board < 200; ++board) {
        TaskManager manager;
        std::set<std::string> distinct;
        for (std::int64_t slot = 0; slot < 5; ++slot) {
            const Task& task = *manager.tasks[static_cast<std::size_t>(slot)];
            EXPECT_EQ(task.index, slot);
            EXPECT_GE(task.reward, 10);
            EXPECT_LE(task.reward, 19);
            EXPECT_TRUE(inCatalogue(task.name)) << task.name;
            distinct.insert(task.name);
        }
        // Stays true once one board has repeated a text, since a single board may well hold five
        // different ones.
        sawDuplicateText |= distinct.size() < 5;
    }
    // Five independent draws from ten texts repeat a text in about 70% of boards.
    EXPECT_TRUE(sawDuplicateText);
}

TEST_F(GameStateTest, SeededBoardsRepeat) {
    RandomSource::seed(7);
    const auto first = namesOn(TaskManager{});
    // Seeding again restarts the sequence; without it the second board would continue from where
    // the first stopped drawing.
    RandomSource::seed(7);
    EXPECT_EQ(namesOn(TaskManager{}), first);
}

TEST_F(GameStateTest, RefreshDrawsATextFromNoSlotAndTouchesNothingElse) {
    TaskManager& board = taskManager();
    Data::coins = 42;
    Data::happiness = 55;
    for (int round = 0; round < 500; ++round) {
        const std::int64_t slot = round % 5;
        // Both copies must be taken before the refresh. The names include the refreshed slot's own
        // old text, so that one may not come back either.
        const auto before = board.tasks;
        const auto namesBefore = namesOn(board);
        board.refreshTask(slot);
        const Task& fresh = *board.tasks[static_cast<std::size_t>(slot)];
        EXPECT_EQ(std::count(namesBefore.begin(), namesBefore.end(), fresh.name), 0);
        EXPECT_EQ(fresh.index, slot);
        EXPECT_GE(fresh.reward, 10);
        EXPECT_LE(fresh.reward, 19);
        for (std::size_t other = 0; other < 5; ++other) {
            if (other != static_cast<std::size_t>(slot)) {
                // Compares pointers, so an untouched slot must still hold the very same task, not
                // just an equal one.
                EXPECT_EQ(board.tasks[other], before[other]);
            }
        }
    }
    EXPECT_EQ(Data::coins, 42);
    EXPECT_EQ(Data::happiness, 55);
}

// The reward is added to happiness and the sum capped at 100: 95 + 12 = 107 is stored as 100,
// while -20 + 15 gives -5.
struct CompleteCase {
    std::int64_t reward;
    std::int64_t happinessBefore;
    std::int64_t happinessAfter;
};

class CompleteTest : public GameStateTest, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteTest, PaysCoinsAndCappedHappinessThenRefreshesTheSlot) {
    const CompleteCase& c = GetParam();
    TaskManager& board = taskManager();
    // Plants a task with a known reward and text. Tasks are held as const, so the slot gets a new
    // one instead of an edit.
    board.tasks[2] = std::make_shared<const Task>(2, c.reward, "Go for a walk");
    const auto others = board.tasks;
    Data::coins = 7;
    Data::happiness = c.happinessBefore;

    board.completeTask(2);

    EXPECT_EQ(Data::coins, 7 + c.reward);
    EXPECT_EQ(Data::happiness, c.happinessAfter);
    // This holds for any seed, because the refresh avoids the texts on the board, the completed
    // task's included.
    EXPECT_NE(board.tasks[2]->name, "Go for a walk");
    EXPECT_EQ(board.tasks[2]->index, 2);
    for (std::size_t other : {0u, 1u, 3u, 4u})
        EXPECT_EQ(board.tasks[other], others[other]);
}

INSTANTIATE_TEST_SUITE_P(Rewards, CompleteTest,
                         ::testing::Values(CompleteCase{12, 95, 100}, CompleteCase{15, -20, -5},
                                           CompleteCase{10, 90, 100}, CompleteCase{19, 100, 100},
                                           CompleteCase{11, 30, 41}),
                         [](const ::testing::TestParamInfo<CompleteCase>& info) {
                             // Test names may not contain a minus sign, so the second row becomes
                             // "Reward15HappinessMinus20ToMinus5".
                             const auto part = [](std::int64_t v) {
                                 return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
                             };
                             const CompleteCase& c = info.param;
                             return "Reward" + part(c.reward) + "Happiness" +
                                    part(c.happinessBefore) + "To" + part(c.happinessAfter);
                         });

TEST_F(GameStateTest, CompletingTheSameSlotTwicePaysBothTasks) {
    TaskManager& board = taskManager();
    const std::int64_t first = board.tasks[0]->reward;
    board.completeTask(0);
    // Read only now, because the first completion has put a new task with its own reward in the
    // slot.
    const std::int64_t second = board.tasks[0]->reward;
    board.completeTask(0);
    EXPECT_EQ(Data::coins, first + second);
}

TEST_F(GameStateTest, SlotOutsideBoardIsRejectedAndChangesNothing) {
    TaskManager& board = taskManager();
    const auto before = board.tasks;
    // The nearest slots on either side of 0 to 4, then the extremes, which a narrowing conversion
    // could turn into a valid slot.
    for (std::int64_t slot : {std::int64_t{-1}, std::int64_t{5}, INT64_MIN, INT64_MAX}) {
        EXPECT_THROW(board.refreshTask(slot), std::out_of_range);
        // The slot has to be checked before anything is paid, or the coins and happiness below
        // would have moved.
        EXPECT_THROW(board.completeTask(slot), std::out_of_range);
    }
    EXPECT_EQ(board.tasks, before);
    EXPECT_EQ(Data::coins, 0);
    EXPECT_EQ(Data::happiness, 30);
}

TEST_F(GameStateTest, EveryTextAndEveryRewardIsDrawn) {
    std::set<std::string> texts;
    std::set<std::int64_t> rewards;
    std::set<std::string> refreshedTexts;
    for (int draw = 0; draw < 2000; ++draw) {
        texts.insert(TaskManager::generateTask());
        rewards.insert(TaskManager::generateReward());
        refreshedTexts.insert(TaskManager::generateTaskNoDupes());
        // Keeps the board changing. On a fixed board generateTaskNoDupes could never return the
        // texts it holds, and refreshedTexts would stay short of ten.
        taskManager().refreshTask(draw % 5);
    }
    EXPECT_EQ(texts.size(), 10u);
    EXPECT_TRUE(texts.count("Take an hour of rest"));
    EXPECT_EQ(refreshedTexts.size(), 10u);
    EXPECT_EQ(rewards, (std::set<std::int64_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(GameStateTest, DrawsAreRoughlyUniform) {
    std::array<int, 10> counts{};
    const int draws = 100000;
    // Rewards 10 to 19 map to counters 0 to 9, so this relies on the reward range.
    for (int draw = 0; draw < draws; ++draw)
        ++counts[static_cast<std::size_t>(TaskManager::generateReward() - 10)];
    for (int count : counts) {
        // Each reward is expected 10000 times, so counts must lie between 9500 and 10500, about
        // five standard deviations either way.
        EXPECT_GT(count, draws / 10 * 0.95);
        EXPECT_LT(count, draws / 10 * 1.05);
    }
}

TEST_F(GameStateTest, NoDupesDrawAvoidsTheGlobalBoard) {
    // Taken once, since drawing a text leaves the board as it is.
    const auto onBoard = namesOn(taskManager());
    for (int draw = 0; draw < 300; ++draw) {
        const std::string text = TaskManager::generateTaskNoDupes();
        EXPECT_EQ(std::count(onBoard.begin(), onBoard.end(), text), 0) << text;
    }
}

TEST(TaskText, CardTextIsNameSpaceLineBreakCoins) {
    // The space before the line break is part of the text, and the index does not appear in it.
    EXPECT_EQ(Task(0, 14, "Go for a walk").toString(), "Go for a walk \nCoins: 14");
    EXPECT_EQ(Task(-1, 0, "").toString(), " \nCoins: 0");
}

TEST(TaskCatalogue, TenTextsInOrder) {
    EXPECT_EQ(taskCatalogue.front(), "Clean your room");
    EXPECT_EQ(taskCatalogue[3], "Get something done you've been putting off");
    EXPECT_EQ(taskCatalogue.back(), "Take an hour of rest");
    // A set drops repeats, so a size of ten means ten different texts.
    EXPECT_EQ(std::set<std::string>(taskCatalogue.begin(), taskCatalogue.end()).size(), 10u);
}

} // namespace
