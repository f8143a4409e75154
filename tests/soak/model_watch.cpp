#include "model_watch.h"

#include "TaskManager.h"
#include "data.h"

#include <algorithm>

namespace {

std::array<bool, 3> ownedFlags() {
    return {Data::topHatPurchased, Data::shoesPurchased, Data::birthdayHatPurchased};
}

} // namespace

ModelWatch::ModelWatch() : owned_(ownedFlags()) {}

std::string ModelWatch::check() {
    if (Data::happiness > 100)
        return "happiness " + std::to_string(Data::happiness) + " is above 100";
    if (Data::coins < 0)
        return "coins " + std::to_string(Data::coins) + " are negative";
    const std::array<bool, 3> owned = ownedFlags();
    for (std::size_t k = 0; k < owned.size(); ++k)
        if (owned_[k] && !owned[k])
            return "owned item " + std::to_string(k) + " was lost";
    owned_ = owned;
    const std::array<bool, 3> worn = {Data::topHatEquipped, Data::shoesEquipped,
                                      Data::birthdayHatEquipped};
    const auto wornCount = std::count(worn.begin(), worn.end(), true);
    const bool anyOwned = std::count(owned.begin(), owned.end(), true) > 0;
    if (wornCount > 1 || (anyOwned && wornCount != 1))
        return std::to_string(wornCount) + " items worn";
    for (std::size_t k = 0; k < worn.size(); ++k)
        if (worn[k] && !owned[k])
            return "item " + std::to_string(k) + " worn but not owned";
    if (!taskManagerExists())
        return {};
    const auto& tasks = taskManager().tasks;
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        const Task& task = *tasks[k];
        if (task.index != static_cast<std::int64_t>(k) || task.reward < 10 || task.reward > 19 ||
            std::find(taskCatalogue.begin(), taskCatalogue.end(), task.name) == taskCatalogue.end())
            return "slot " + std::to_string(k) + " holds " + task.toString() + " (index " +
                   std::to_string(task.index) + ")";
    }
    return {};
}
