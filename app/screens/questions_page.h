#pragma once

#include "ui/core/screen.h"

// The fixed page of frequently asked questions. Reads no game state.
class QuestionsPage : public ui::Screen {
public:
    QString name() const override { return "FAQ"; }
    void build() override {}
    ui::PageContent render() override;
};
