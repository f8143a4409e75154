#pragma once

#include "app/model/task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The ten task texts, in catalogue order.
extern const std::array<std::string, 10> taskCatalogue;

// The five-slot task board. Once built, slot k always holds a task whose index is k.
class TaskManager {
public:
    // Builds a full board: five independent draws, so two slots may share a text.
    TaskManager();

    std::array<std::shared_ptr<const Task>, 5> tasks;

    // A reward from 10 to 19, uniformly.
    static std::int64_t generateReward();
    // Any catalogue text, uniformly; it may already be on the board.
    static std::string generateTask();
    // A catalogue text that none of the five slots of the global board holds right now.
    static std::string generateTaskNoDupes();

    // Fills every placeholder slot, in slot order: reward first, then a text from generateTask.
    void addTask();
    // Fills every placeholder slot: reward first, then a text from generateTaskNoDupes.
    void removeDuplicates();

    // Puts a new task in the slot: a fresh reward, and a text that was on no slot before the
    // call (the slot's own old text included). Other slots, coins and happiness stay as they
    // are. Throws std::out_of_range, changing nothing, when slot is not 0..4.
    void refreshTask(std::int64_t slot);

    // Pays the slot's reward into coins (no upper limit) and into happiness (stored capped at
    // 100), then refreshes the slot. Throws std::out_of_range, changing nothing, when slot
    // is not 0..4.
    void completeTask(std::int64_t slot);

private:
    // generateTaskNoDupes against this board; the global board is the only one in the game,
    // and a board under test checks against itself.
    std::string drawTextNotOnBoard() const;
    void fillPlaceholders(bool allowDuplicates);
    static std::size_t checkedSlot(std::int64_t slot);
};

// The single board, built on first use and kept until the process ends.
TaskManager& taskManager();

// True once taskManager() has built the board.
bool taskManagerExists();

// Drops the global board so the next taskManager() builds a new one. Tests only.
void resetTaskManager();
