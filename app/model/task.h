#pragma once

#include <cstdint>
#include <string>

// One task on the board. Made once from a slot, a reward and a text, never changed after.
// A drawn task has index 0..4 and reward 10..19; the placeholder has index -1, reward 0
// and an empty name, and exists only while a board is being built.
class Task {
public:
    Task(std::int64_t index, std::int64_t reward, std::string name);

    const std::int64_t index;
    const std::int64_t reward;
    const std::string name;

    std::int64_t getReward() const { return reward; }

    // The card text: the name, one space, a line break, then "Coins: " and the reward,
    // e.g. "Go for a walk \nCoins: 14".
    std::string toString() const;
};
