#include "app/model/TaskManager.h"

#include "app/model/data.h"
#include "app/model/random_source.h"

#include <algorithm>
#include <stdexcept>

const std::array<std::string, 10> taskCatalogue = {
    "Clean your room",
    "Exercise for 30 minutes",
    "Drink 2 Glasses of water",
    "Get something done you've been putting off",
    "Go for a walk",
    "Give someone important a call",
    "Eat a healthy snack",
    "Take a shower/bath",
    "Meditate for 10 minutes",
    "Take an hour of rest",
};

namespace {

std::unique_ptr<TaskManager>& globalBoard() {
    static std::unique_ptr<TaskManager> board;
    return board;
}

} // namespace

// The fixed build sequence: five runs of addTask, then five of removeDuplicates. Only the
// first addTask finds placeholders; the other nine runs change nothing. They stay on purpose,
// since every run draws nothing and the sequence is part of how a board is made: do not
// "simplify" it to one call.
TaskManager::TaskManager() {
    const auto placeholder = std::make_shared<const Task>(-1, 0, "");
    tasks.fill(placeholder);
    for (int run = 0; run < 5; ++run)
        addTask();
    for (int run = 0; run < 5; ++run)
        removeDuplicates();
}

std::int64_t TaskManager::generateReward() {
    return 10 + RandomSource::uniform(0, 9);
}

std::string TaskManager::generateTask() {
    return taskCatalogue[static_cast<std::size_t>(RandomSource::uniform(0, 9))];
}

std::string TaskManager::generateTaskNoDupes() {
    return taskManager().drawTextNotOnBoard();
}

// At most five of the ten texts are on the board, so each draw succeeds with p >= 1/2.
std::string TaskManager::drawTextNotOnBoard() const {
    for (;;) {
        std::string text = generateTask();
        const bool onBoard = std::any_of(tasks.begin(), tasks.end(),
                                         [&](const auto& task) { return task->name == text; });
        if (!onBoard)
            return text;
    }
}

void TaskManager::fillPlaceholders(bool allowDuplicates) {
    for (std::size_t slot = 0; slot < tasks.size(); ++slot) {
        if (tasks[slot]->index != -1)
            continue;
        const std::int64_t reward = generateReward();
        std::string text = allowDuplicates ? generateTask() : drawTextNotOnBoard();
        tasks[slot] =
            std::make_shared<const Task>(static_cast<std::int64_t>(slot), reward, std::move(text));
    }
}

void TaskManager::addTask() {
    fillPlaceholders(true);
}

void TaskManager::removeDuplicates() {
    fillPlaceholders(false);
}

std::size_t TaskManager::checkedSlot(std::int64_t slot) {
    if (slot < 0 || slot > 4)
        throw std::out_of_range("task slot " + std::to_string(slot) + " is not 0 to 4");
    return static_cast<std::size_t>(slot);
}

void TaskManager::refreshTask(std::int64_t slot) {
    const std::size_t at = checkedSlot(slot);
    const std::int64_t reward = generateReward();
    tasks[at] = std::make_shared<const Task>(slot, reward, drawTextNotOnBoard());
}

void TaskManager::completeTask(std::int64_t slot) {
    const std::int64_t reward = tasks[checkedSlot(slot)]->getReward();
    Data::coins = saturatingAdd(Data::coins, reward);
    data().setHappiness(saturatingAdd(Data::happiness, reward));
    refreshTask(slot);
}

TaskManager& taskManager() {
    auto& board = globalBoard();
    if (!board)
        board = std::make_unique<TaskManager>();
    return *board;
}

bool taskManagerExists() {
    return globalBoard() != nullptr;
}

void resetTaskManager() {
    globalBoard().reset();
}
