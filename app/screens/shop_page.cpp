#include "app/screens/shop_page.h"

#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/animal_page.h"
#include "app/widgets/shop_tile.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/core/navigator.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/page_start.h"
#include "ui/widgets/ripple_band.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

QString bandName(ShopItem item) {
    return QString("band%1").arg(static_cast<int>(item));
}

// Between the note and the first tile, and between tiles.
constexpr int tileGap = 4;

// The item the last tap bought or put on, for the sparkle on the shop it opens.
std::optional<ShopItem> justWorn;

// Shows "Top Hat bought: Patches wears it" or "Patches wears the Top Hat again" on the band of
// the item, and tells screen readers the fuller "Top Hat bought for 150 coins. Patches is
// wearing it." or "Patches is wearing the Top Hat again.".
void acknowledgeWorn(ShopItem item, std::int64_t paid) {
    const QString name = costumeOf(item).name;
    if (paid > 0)
        ui::Acknowledgement::acknowledge(
            QString("%1 bought: Patches wears it").arg(name), bandName(item),
            QString("%1 bought for %2 coins. Patches is wearing it.").arg(name).arg(paid));
    else
        ui::Acknowledgement::acknowledge(QString("Patches wears the %1 again").arg(name),
                                         bandName(item),
                                         QString("Patches is wearing the %1 again.").arg(name));
}

} // namespace

void ShopPage::build() {
    coins_ = std::to_string(Data::coins);
}

QString ShopPage::summary() const {
    return "Coins: " + QString::fromStdString(coins_);
}

ui::PageContent ShopPage::render() {
    // Small gaps: in the default window the whole shop shows without scrolling, also under a
    // window manager whose title bar and borders take the most of the window (470 x 638 for
    // the page). Each label stands nearer its own picture than the item above it.
    const auto [bar, body, column] = ui::PageStart("Fernquill", {}, 0);
    bar->setLeadingChevron("Back to Patches", [] { ui::openFresh<AnimalPage>(); });
    auto* coins = new ui::Text("Coins: " + QString::fromStdString(coins_),
                               {.alignment = Qt::AlignRight | Qt::AlignVCenter});
    coins->setContentsMargins(16, 0, 16, 0);
    column->addWidget(coins);
    column->addWidget(new ui::Text(
        "Only one item can be equipped to pet at a time",
        {.pixels = 10, .bold = true, .underline = true, .alignment = Qt::AlignCenter}));
    // Decoration for the item a tap just bought or put on; none when the game is held still.
    const std::optional<ShopItem> worn = std::exchange(justWorn, std::nullopt);
    for (const Costume& costume : costumes) {
        const ShopItem item = costume.item;
        const QString label = QString::fromStdString(shopLabelOf(item));
        auto* caption = new ui::Text(label, {.bold = true, .alignment = Qt::AlignCenter});
        // The picture button below carries the same words as its name: read once, there.
        ui::hideFromScreenReaders(caption);
        auto* band =
            new ui::RippleBand(costume.shopPicture, QSize(160, 160), ui::Fit::cover, label, [item] {
                const std::int64_t before = Data::coins;
                if (!buyOrEquip(item))
                    return;
                acknowledgeWorn(item, before - Data::coins);
                justWorn = item;
                ui::openFresh<ShopPage>();
            });
        // Named per item, so the fresh shop after a purchase gives the focus back to the band.
        band->setObjectName(bandName(item));
        auto* tile = new ShopTile(caption, band);
        column->addSpacing(tileGap);
        column->addWidget(tile);
        if (worn == item && ui::ShownMotion::enabled())
            tile->sparkle();
    }
    column->addStretch(1);
    return {bar, new ui::PageBody(body, ui::Overflow::scrollWhenCutOff)};
}
