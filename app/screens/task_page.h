#pragma once

#include "app/model/task.h"
#include "ui/core/screen.h"

#include <array>
#include <memory>
#include <string>

// The task screen: one card per slot, top to bottom slots 0 to 4. Its buttons are bound to
// slot numbers, so they act on whatever task is in the slot when pressed. After "Complete" the
// fresh screen raises a coin chip from the button pressed.
class TaskPage : public ui::Screen {
public:
    QString name() const override { return "Tasks"; }
    void build() override;
    ui::PageContent render() override;

    // The card texts of the last build, slot 0 first.
    std::array<std::string, 5> cards() const;

private:
    // The tasks of the last build. Tasks never change once made, so a covered screen keeps
    // only these references, shared with the board and the other screens, not copies of
    // their texts.
    std::array<std::shared_ptr<const Task>, 5> tasks_;
};
