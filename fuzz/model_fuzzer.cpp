// libFuzzer target for the game model. Each input is decoded into a seed for the random source
// followed by a sequence of model operations; after every operation the model's state is
// compared with an independent reckoning of what it must be, and the game's invariants are
// checked. Any mismatch aborts with a message naming the operation.
#include "app/model/TaskManager.h"
#include "app/model/animal_image.h"
#include "app/model/data.h"
#include "app/model/random_source.h"
#include "app/model/shop_item.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Bounds the work done for one input; a shorter input ends the run earlier, since every step uses
// up at least the byte that picks its operation.
constexpr std::size_t kMaxSteps = 2000;

// Values at the edges of every rule the model has: int64 limits, mood bands, the cap, and each
// costume's price and the coin below it.
constexpr std::array<std::int64_t, 16> kFixedEdges = {
    kMin, kMin + 1, kMin + 2, -101, -2, -1, 0, 1, 2, 33, 34, 66, 67, 99, 100, 101};
// Built at compile time: the fixed edges, two values for each costume and the two top limits,
// which is where the size comes from. Three costumes would give 16 + 6 + 2 = 24 entries. The
// writes below must add up to exactly that size.
constexpr auto kEdges = [] {
    std::array<std::int64_t, kFixedEdges.size() + 2 * costumes.size() + 2> edges{};
    std::size_t n = 0;
    for (std::int64_t edge : kFixedEdges)
        edges[n++] = edge;
    for (const Costume& costume : costumes) {
        edges[n++] = costume.price - 1;
        edges[n++] = costume.price;
    }
    edges[n++] = kMax;
    edges[n++] = kMax - 1;
    return edges;
}();

// One flag per costume, in costume table order.
using Flags = std::array<bool, costumes.size()>;

enum class Flag { purchased, equipped };

// That flag of each costume, in costume table order.
Flags flags(Flag which) {
    Flags all{};
    for (std::size_t k = 0; k < costumes.size(); ++k) {
        const Data::ItemFlags item = Data::flagsOf(costumes[k].item);
        all[k] = which == Flag::purchased ? item.purchased : item.equipped;
    }
    return all;
}

// Aborting makes libFuzzer treat the input as a crash, so it can be replayed.
[[noreturn]] void fail(const char* what, std::size_t step, const char* op) {
    std::fprintf(stderr, "model fault at step %zu (%s): %s\n", step, op, what);
    std::abort();
}

// a + b held at the int64 limits, worked out without relying on the model's own helper.
std::int64_t heldSum(std::int64_t a, std::int64_t b) {
    // Compares against the limit less b, because computing a + b first could overflow, which is
    // undefined for signed integers. With a = kMax - 5 and b = 19, kMax - b is below a, so the
    // result is kMax.
    if (b > 0 && a > kMax - b)
        return kMax;
    if (b < 0 && a < kMin - b)
        return kMin;
    return a + b;
}

// Limits the top only: 105 becomes 100, while -7 stays -7.
std::int64_t capped(std::int64_t value) {
    return value < 100 ? value : 100;
}

// Everything the model holds, copied so a step's effect can be compared with the state before.
struct Snapshot {
    std::int64_t coins;
    std::int64_t happiness;
    std::string imagePath;
    std::string description;
    Flags worn;
    Flags owned;
    bool hasBoard;
    // Holding the old tasks keeps their addresses from being reused, so comparing pointers
    // reliably tells a replaced task from one that stayed.
    std::array<std::shared_ptr<const Task>, 5> slots;

    static Snapshot take() {
        Snapshot s{
            Data::coins,           Data::happiness,        Data::imagePath,     Data::description,
            flags(Flag::equipped), flags(Flag::purchased), taskManagerExists(), {}};
        // Asks first whether there is a board, since taskManager() would build one and the
        // snapshot would change what it records. Without a board the slots stay null.
        if (s.hasBoard)
            s.slots = taskManager().tasks;
        return s;
    }

    bool sameAs(const Snapshot& o) const {
        return coins == o.coins && happiness == o.happiness && imagePath == o.imagePath &&
               description == o.description && worn == o.worn && owned == o.owned &&
               hasBoard == o.hasBoard && slots == o.slots;
    }
};

// Null above 100, where the image and description must stay as they were. There is no lower limit:
// any negative value is sad, 33 still is, 34 is neutral and 67 is happy.
const char* moodOf(std::int64_t h) {
    return h <= 33 ? "sad" : h <= 66 ? "neutral" : h <= 100 ? "happy" : nullptr;
}

// Needs a happiness of at most 100; above that moodOf() gives null, which cannot be appended to a
// string.
std::string expectedImage(const Snapshot& s) {
    // The earliest worn row of the costume table shows; none worn, no suffix.
    const char* suffix = "";
    // Counts down so that the lowest worn row is written last and wins: with rows 1 and 3 worn,
    // row 3's suffix is replaced by row 1's. The test comes before the decrement, so the unsigned
    // index stops after 0.
    for (std::size_t k = s.worn.size(); k-- > 0;)
        if (s.worn[k])
            suffix = costumes[k].foxSuffix;
    return std::string("assets/fox-images/") + moodOf(s.happiness) + "-fox" + suffix + ".png";
}

// Does not treat values above 100 specially, so callers must rule those out first.
std::string expectedDescription(std::int64_t h) {
    if (h <= 33)
        return "Patches is a sad fox right now. Maybe do some tasks to make him happier?";
    if (h <= 66)
        return "Patches is a neutral fox, but he still is not happy.";
    return "Patches is a happy fox! Great job!";
}

std::int64_t pickValue(FuzzedDataProvider& in) {
    // One bit chooses between the edge table and an arbitrary 64-bit value, which would rarely
    // land on a price or a mood border by itself.
    if (in.ConsumeBool())
        return kEdges[in.ConsumeIntegralInRange<std::size_t>(0, kEdges.size() - 1)];
    return in.ConsumeIntegral<std::int64_t>();
}

std::int64_t pickSlot(FuzzedDataProvider& in) {
    // Mostly real slots; otherwise anything, the edges of the board included.
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        // Covers the five real slots and two past either end.
        return in.ConsumeIntegralInRange<std::int64_t>(-2, 6);
    case 1:
        return pickValue(in);
    // Draws 2 and 3 both land here, which favours the real slots.
    default:
        return in.ConsumeIntegralInRange<std::int64_t>(0, 4);
    }
}

// Plays one input against the model. go() prepares the model and calls one() for each step; one()
// performs an operation, compares the result with a snapshot taken beforehand and then checks the
// invariants. step_ and op_ say where the run stands, for the message check() prints.
class Run {
public:
    explicit Run(FuzzedDataProvider& in) : in_(in) {}

    void go() {
        // The model is global and outlives a run, so it is reset here to make the result depend on
        // this input alone.
        Data::reset();
        resetTaskManager();
        // Taking the seed from the input lets a replay repeat the model's random draws.
        RandomSource::seed(in_.ConsumeIntegral<std::uint64_t>());
        for (step_ = 0; step_ < kMaxSteps && in_.remaining_bytes() > 0; ++step_)
            one();
        Data::reset();
        resetTaskManager();
    }

private:
    void one() {
        const Snapshot before = Snapshot::take();
        switch (in_.ConsumeIntegralInRange<int>(0, 10)) {
        case 0:
            slotAction("completeTask", true);
            break;
        case 1:
            slotAction("refreshTask", false);
            break;
        case 2:
            shop();
            break;
        case 3: {
            op_ = "updateHappy";
            const int steps = in_.ConsumeIntegralInRange<int>(1, 8);
            std::int64_t expected = before.happiness;
            for (int i = 0; i < steps; ++i) {
                data().updateHappy();
                // Capping follows the subtraction at each call: after a raw write of 500 the first
                // call gives 100, not 498. At the bottom, kMin + 1 is held at kMin.
                expected = capped(heldSum(expected, -2));
            }
            expectHappinessStored(expected);
            // Only happiness may differ; the image path and description keep their old values
            // until their own refresh operations run.
            expectUnchangedBut(before, /*happiness=*/true, false, false);
            break;
        }
        case 4: {
            op_ = "setHappiness";
            const std::int64_t value = pickValue(in_);
            data().setHappiness(value);
            expectHappinessStored(capped(value));
            expectUnchangedBut(before, true, false, false);
            break;
        }
        case 5: {
            // The game never writes coins directly; tests and cheats might, so the model must
            // cope with any amount.
            op_ = "set coins";
            Data::coins = pickValue(in_);
            // Follows the latest direct write: a negative amount suspends the rule in
            // invariants(), and a later write of 0 or more restores it.
            coinsMustStayNonNegative_ = Data::coins >= 0;
            break;
        }
        case 6: {
            // A raw write past the cap: the derived fields must then stay as they were.
            op_ = "write happiness";
            // This is how later steps come to meet a happiness above 100, the case in which
            // moodOf() gives null.
            Data::happiness = pickValue(in_);
            break;
        }
        case 7:
            op_ = "refreshImage";
            animalImage().refreshImage();
            if (moodOf(before.happiness) == nullptr) {
                check(Data::imagePath == before.imagePath, "image changed above 100");
            } else {
                // The earlier snapshot serves for the expected path, because refreshing must
                // change neither the happiness nor the worn flags it is built from.
                check(Data::imagePath == expectedImage(before), "wrong image path");
            }
            expectUnchangedBut(before, false, true, false);
            break;
        case 8:
            op_ = "petDescription";
            animalImage().petDescription();
            if (moodOf(before.happiness) == nullptr) {
                check(Data::description == before.description, "description changed above 100");
            } else {
                check(Data::description == expectedDescription(before.happiness),
                      "wrong description");
            }
            expectUnchangedBut(before, false, false, true);
            break;
        case 9:
            op_ = "new board";
            // Drops the board and builds another at once, so that invariants() checks the new
            // slots in this same step.
            resetTaskManager();
            taskManager();
            break;
        default: {
            op_ = "board draw";
            const std::int64_t reward = TaskManager::generateReward();
            check(reward >= 10 && reward <= 19, "reward draw outside 10..19");
            const std::string text = TaskManager::generateTaskNoDupes();
            for (const auto& task : taskManager().tasks)
                check(task->name != text, "no-dupes draw is on the board");
            break;
        }
        }
        // Runs after every operation, including the raw writes that check nothing themselves.
        invariants(before);
        if (trace_)
            std::fprintf(stderr, "%zu %s: coins %lld happiness %lld\n", step_, op_,
                         static_cast<long long>(Data::coins),
                         static_cast<long long>(Data::happiness));
    }

    // Completes or refreshes a slot that may lie outside the board. A bad slot must raise
    // std::out_of_range and change nothing; a good one must get a new task.
    void slotAction(const char* name, bool complete) {
        op_ = name;
        const std::int64_t slot = pickSlot(in_);
        const bool valid = slot >= 0 && slot <= 4;
        // The board is built on first use, before the call's own effect.
        taskManager();
        // Taken once the board exists; otherwise building it would look like a change, and the old
        // slots read below would be null.
        const Snapshot before = Snapshot::take();
        try {
            if (complete)
                taskManager().completeTask(slot);
            else
                taskManager().refreshTask(slot);
            // A failed check aborts instead of throwing, so it cannot end up in the handler below.
            check(valid, "a slot outside 0..4 was accepted");
        } catch (const std::out_of_range&) {
            check(!valid, "a slot inside 0..4 was refused");
            check(Snapshot::take().sameAs(before), "a refused slot changed the state");
            return;
        }
        const auto& after = taskManager().tasks;
        const auto at = static_cast<std::size_t>(slot);
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (k != at)
                check(after[k] == before.slots[k], "another slot changed");
        }
        check(after[at] != before.slots[at], "the slot was not refreshed");
        // The replaced task's own text is compared too, so a refresh may not deal the same text
        // again.
        for (const auto& old : before.slots)
            check(after[at]->name != old->name, "the new text was already on the board");
        if (complete) {
            // The reward comes from the old task, since the slot already holds its successor. A
            // reward of 15 at happiness 90 makes 105, stored as 100, while the coins still rise by
            // the full 15.
            const std::int64_t reward = before.slots[at]->reward;
            check(Data::coins == heldSum(before.coins, reward), "wrong coins after completing");
            expectHappinessStored(capped(heldSum(before.happiness, reward)));
            expectUnchangedBut(before, true, false, false, /*coins=*/true, /*board=*/true);
        } else {
            expectUnchangedBut(before, false, false, false, false, /*board=*/true);
        }
    }

    void shop() {
        op_ = "buyOrEquip";
        const auto index = in_.ConsumeIntegralInRange<std::size_t>(0, costumes.size() - 1);
        const ShopItem item = costumes[index].item;
        const Snapshot before = Snapshot::take();
        const bool owned = before.owned[index];
        const bool affordable = before.coins >= costumeOf(item).price;
        const bool result = buyOrEquip(item);
        // An owned costume is accepted whatever the balance. Otherwise the exact price is enough:
        // 30 coins buy a costume at 30 and leave 0, but not one at 31.
        check(result == (owned || affordable), "wrong result");
        if (!result) {
            check(Snapshot::take().sameAs(before), "a refused purchase changed the state");
            return;
        }
        // From now on invariants() demands that one costume is worn.
        shopped_ = true;
        check(Data::coins == (owned ? before.coins : before.coins - costumeOf(item).price),
              "wrong coins after the shop");
        const Snapshot after = Snapshot::take();
        for (std::size_t k = 0; k < costumes.size(); ++k) {
            // Covers both directions: the chosen costume must be on and every other one off.
            check(after.worn[k] == (k == index), "the item is not the only one worn");
            check(after.owned[k] == (before.owned[k] || k == index), "wrong owned flags");
        }
        check(after.happiness == before.happiness && after.imagePath == before.imagePath &&
                  after.description == before.description && after.slots == before.slots,
              "the shop changed something else");
    }

    void expectHappinessStored(std::int64_t expected) {
        check(Data::happiness == expected, "wrong happiness");
        // Also catches an expected value above 100 that the model happened to match.
        check(Data::happiness <= 100, "stored happiness above 100");
    }

    // A true argument permits a change without requiring one, so the caller checks the new value
    // itself. Item flags have no such argument, which is why shop() makes its own comparisons. A
    // board built during the operation counts as a board change, since its slots were null before.
    void expectUnchangedBut(const Snapshot& before, bool happiness, bool image, bool description,
                            bool coins = false, bool board = false) {
        const Snapshot now = Snapshot::take();
        check(happiness || now.happiness == before.happiness, "happiness changed");
        check(image || now.imagePath == before.imagePath, "image path changed");
        check(description || now.description == before.description, "description changed");
        check(coins || now.coins == before.coins, "coins changed");
        check(board || now.slots == before.slots, "board changed");
        check(now.worn == before.worn && now.owned == before.owned, "item flags changed");
    }

    // Rules that hold whatever the operation was; the earlier snapshot is needed only to see that
    // ownership is never lost.
    void invariants(const Snapshot& before) {
        const Snapshot now = Snapshot::take();
        if (coinsMustStayNonNegative_)
            check(now.coins >= 0, "coins went negative");
        for (std::size_t k = 0; k < costumes.size(); ++k)
            check(!before.owned[k] || now.owned[k], "an owned item was lost");
        const auto worn = std::count(now.worn.begin(), now.worn.end(), true);
        check(worn <= 1, "more than one item worn");
        // Before the first successful shop action no costume need be worn; afterwards the count
        // must be exactly one.
        check(!shopped_ || worn == 1, "no item worn after a successful shop action");
        if (now.hasBoard) {
            for (std::size_t k = 0; k < 5; ++k) {
                const auto& task = now.slots[k];
                check(task != nullptr, "empty slot");
                check(task->index == static_cast<std::int64_t>(k), "slot holds another index");
                check(task->reward >= 10 && task->reward <= 19, "reward outside 10..19");
                check(task->toString() == task->name + " \nCoins: " + std::to_string(task->reward),
                      "wrong card text");
            }
        }
    }

    void check(bool ok, const char* what) const {
        if (!ok)
            fail(what, step_, op_);
    }

    // Refers to the provider in LLVMFuzzerTestOneInput, which must outlive this object.
    FuzzedDataProvider& in_;
    std::size_t step_ = 0;
    // Set before an operation's first check, so that a failure names the right one. It points at
    // string literals and owns nothing.
    const char* op_ = "start";
    bool coinsMustStayNonNegative_ = true; // coins start at 0 and only a direct write goes below
    // Stays set for the rest of the run, since the item flags are reset only at its start and end.
    bool shopped_ = false;
    // FERNQUILL_FUZZ_TRACE=1 prints each step, for reading a crashing input.
    const bool trace_ = std::getenv("FERNQUILL_FUZZ_TRACE") != nullptr;
};

} // namespace

// Called many times in one process. The Run is made afresh for each input, so its flags do not
// carry over, while the model itself relies on the resets in go().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider in(bytes, size);
    Run(in).go();
    return 0;
}
