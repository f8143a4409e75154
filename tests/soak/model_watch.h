#pragma once

#include "app/model/shop_item.h"

#include <array>
#include <string>

// The game model's invariants, checked after every step of a run: happiness at most 100,
// coins never negative, over every row of the costume table owned items never lost, at most
// one item worn and exactly one once any is owned (and that one owned), every board slot k
// holding a task of index k with a reward of 10 to 19 and a catalogue text.
class ModelWatch {
public:
    // One flag per costume, in costume table order.
    using Flags = std::array<bool, costumes.size()>;

    // Starts watching from the model's present state.
    ModelWatch();

    // The first broken invariant, or an empty string when all hold.
    std::string check();

private:
    Flags owned_;
};
