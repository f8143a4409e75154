#pragma once

#include "ui/core/screen.h"
#include "ui/timing/periodic_timer.h"

#include "app/model/shop_item.h"

#include <cstdint>
#include <optional>
#include <string>

// The pet (home) screen. Each instance runs its own decay timer from creation to disposal:
// every Data::decayPeriod, one decay step of happiness and nothing else (no redraw).
class AnimalPage : public ui::Screen {
public:
    // What the last build read from the game state.
    struct View {
        std::string coins;            // decimal digits
        std::string imagePath;        // as refreshImage left it
        std::string description;      // as petDescription left it
        std::optional<ShopItem> worn; // the item worn, for the picture's words
        std::int64_t happiness = 0;   // as the model holds it, even out of 0..100
    };

    QString name() const override { return "Patches"; }
    // "Patches. <description> Coins: <n>. Happiness: <h> out of 100.", the happiness as the
    // model holds it (also below 0); wearing an item, "Patches, wearing the <spoken name>. ...".
    QString summary() const override;
    void initState() override;
    void build() override;
    ui::PageContent render() override;
    void dispose() override;

    const View& view() const { return view_; }

private:
    ui::PeriodicTimer timer_;
    View view_;
};
