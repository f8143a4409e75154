#include "app/model/task.h"

#include <utility>

Task::Task(std::int64_t index, std::int64_t reward, std::string name)
    : index(index), reward(reward), name(std::move(name)) {}

std::string Task::toString() const {
    return name + " \nCoins: " + std::to_string(reward);
}
