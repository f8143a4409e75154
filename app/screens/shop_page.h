#pragma once

#include "ui/core/screen.h"

#include <string>

// The shop: the coin balance, a note, and a tile per item (its label over its picture band); a
// tap on a band buys or wears the item and, when that worked, opens a fresh shop showing the
// new balance, where that item's picture sparkles for a moment.
class ShopPage : public ui::Screen {
public:
    QString name() const override { return "Shop"; }
    QString summary() const override;
    void build() override;
    ui::PageContent render() override;

    const std::string& coins() const { return coins_; }

private:
    std::string coins_;
};
