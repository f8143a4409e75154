/*
 * Reads the costume flags, coins, happiness and task board from the shared game model and
 * describes the first rule that is broken. The constructor takes a snapshot of what is owned, and
 * each check() compares the model with it before replacing it. Calls therefore depend on one
 * another: a loss is noticed only against the previous snapshot.
 */
#include "tests/soak/model_watch.h"

#include "app/model/TaskManager.h"
#include "app/model/data.h"

#include <algorithm>

namespace {

enum class Flag { purchased, equipped };

// That flag of each costume, in costume table order.
ModelWatch::Flags flags(Flag which) {
    ModelWatch::Flags all{};
    for (std::size_t k = 0; k < costumes.size(); ++k) {
        const Data::ItemFlags item = Data::flagsOf(costumes[k].item);
        all[k] = which == Flag::purchased ? item.purchased : item.equipped;
    }
    return all;
}

} // namespace

ModelWatch::ModelWatch() : owned_(flags(Flag::purchased)) {}

std::string ModelWatch::check() {
    if (Data::happiness > 100)
        return "happiness " + std::to_string(Data::happiness) + " is above 100";
    if (Data::coins < 0)
        return "coins " + std::to_string(Data::coins) + " are negative";
    const Flags owned = flags(Flag::purchased);
    for (std::size_t k = 0; k < owned.size(); ++k)
        if (owned_[k] && !owned[k])
            return std::string("the owned ") + costumes[k].spokenName + " was lost";
    // Replaced only after the comparison, so a costume bought since the last call is protected
    // from the next call on.
    owned_ = owned;
    const Flags worn = flags(Flag::equipped);
    const auto wornCount = std::count(worn.begin(), worn.end(), true);
    const bool anyOwned = std::count(owned.begin(), owned.end(), true) > 0;
    // With nothing owned, a single worn item passes here; the loop below is what reports it.
    if (wornCount > 1 || (anyOwned && wornCount != 1))
        return std::to_string(wornCount) + " items worn";
    for (std::size_t k = 0; k < worn.size(); ++k)
        if (worn[k] && !owned[k])
            return std::string("the ") + costumes[k].spokenName + " is worn but not owned";
    // Without a task manager there is no board to check, so the model counts as whole.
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
