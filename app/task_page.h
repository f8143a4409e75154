#pragma once

#include "screen.h"

#include <array>
#include <string>

// The task screen: one card per slot, top to bottom slots 0 to 4. Its buttons are bound to
// slot numbers, so they act on whatever task is in the slot when pressed.
class TaskPage : public ui::Screen {
public:
    QString name() const override { return "Tasks"; }
    void build() override;
    ui::PageContent render() override;

    // The card texts of the last build, slot 0 first.
    const std::array<std::string, 5>& cards() const { return cards_; }

private:
    std::array<std::string, 5> cards_;
    // What a screen reader adds to each card's buttons: "<task>, <reward> coins".
    std::array<std::string, 5> summaries_;
};
