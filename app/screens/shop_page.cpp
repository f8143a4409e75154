#include "app/screens/shop_page.h"

#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/animal_page.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/core/navigator.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/ripple_band.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

namespace {

QString bandName(ShopItem item) {
    return QString("band%1").arg(static_cast<int>(item));
}

// "Top Hat bought for 150 coins. Patches is wearing it." or "Patches is wearing the Top Hat
// again.", on the band of the item.
void acknowledgeWorn(ShopItem item, std::int64_t paid) {
    const QString name = costumeOf(item).name;
    ui::Acknowledgement::acknowledge(
        paid > 0 ? QString("%1 bought for %2 coins. Patches is wearing it.").arg(name).arg(paid)
                 : QString("Patches is wearing the %1 again.").arg(name),
        bandName(item));
}

} // namespace

void ShopPage::build() {
    coins_ = std::to_string(Data::coins);
}

QString ShopPage::summary() const {
    return "Coins: " + QString::fromStdString(coins_);
}

ui::PageContent ShopPage::render() {
    auto* bar = new ui::TitleBar("Fernquill");
    bar->setLeadingChevron("Back to Patches", [] { ui::openFresh<AnimalPage>(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // Small gaps: in the default window the whole shop shows without scrolling, also under a
    // window manager whose title bar and borders take the most of the window (470 x 638 for
    // the page). The pictures' own margins keep the items apart.
    column->setContentsMargins(0, 4, 0, 2);
    column->setSpacing(1);
    auto* coins = new ui::Text("Coins: " + QString::fromStdString(coins_),
                               {.alignment = Qt::AlignRight | Qt::AlignVCenter});
    coins->setContentsMargins(16, 0, 16, 0);
    column->addWidget(coins);
    column->addWidget(new ui::Text(
        "Only one item can be equipped to pet at a time",
        {.pixels = 10, .bold = true, .underline = true, .alignment = Qt::AlignCenter}));
    for (const Costume& costume : costumes) {
        const ShopItem item = costume.item;
        const QString label = QString::fromStdString(shopLabelOf(item));
        auto* caption = new ui::Text(label, {.bold = true, .alignment = Qt::AlignCenter});
        // The picture button below carries the same words as its name: read once, there.
        ui::hideFromScreenReaders(caption);
        column->addWidget(caption);
        auto* band =
            new ui::RippleBand(costume.shopPicture, QSize(160, 160), ui::Fit::cover, label, [item] {
                const std::int64_t before = Data::coins;
                if (!buyOrEquip(item))
                    return;
                acknowledgeWorn(item, before - Data::coins);
                ui::openFresh<ShopPage>();
            });
        // Named per item, so the fresh shop after a purchase gives the focus back to the band.
        band->setObjectName(bandName(item));
        column->addWidget(band);
    }
    column->addStretch(1);
    return {bar, new ui::PageBody(body, ui::Overflow::scrollWhenCutOff)};
}
