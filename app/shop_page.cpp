/*
 * Shows the shop from a snapshot of the balance: build stores Data::coins as text and render
 * displays that copy, so build has to run first. A tap never edits the label in place; a
 * successful one opens a fresh ShopPage, whose own build takes the new balance.
 */
#include "shop_page.h"

#include "animal_page.h"
#include "data.h"
#include "navigator.h"
#include "ripple_band.h"
#include "shop_item.h"
#include "text.h"
#include "title_bar.h"

#include <QVBoxLayout>

namespace {

// The costs are literal text here, so a price change has to be made in these strings too. The
// birthday hat leaves the switch by break to reach the last return, which gives every path a
// value.
QString labelOf(ShopItem item) {
    switch (item) {
    case ShopItem::topHat:
        return "Top Hat - Cost: 150pts";
    case ShopItem::shoes:
        return "Shoes - Cost: 500pts";
    case ShopItem::birthdayHat:
        break;
    }
    return "Birthday Hat - Cost: 1000pts";
}

} // namespace

void ShopPage::build() {
    coins_ = std::to_string(Data::coins);
}

ui::PageContent ShopPage::render() {
    auto* bar = new ui::TitleBar("Fernquill");
    bar->setLeadingChevron([] { ui::openFresh<AnimalPage>(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(6);
    auto* coins = new ui::Text("Coins: " + QString::fromStdString(coins_),
                               {.alignment = Qt::AlignRight | Qt::AlignVCenter});
    // The column has no side margins, so the balance brings its own 16 pixels to stay off the
    // window's edge.
    coins->setContentsMargins(16, 0, 16, 0);
    column->addWidget(coins);
    column->addWidget(new ui::Text(
        "Only one item can be equipped to pet at a time",
        {.pixels = 10, .bold = true, .underline = true, .alignment = Qt::AlignCenter}));
    for (ShopItem item : allShopItems) {
        column->addWidget(
            new ui::Text(labelOf(item), {.bold = true, .alignment = Qt::AlignCenter}));
        column->addWidget(new ui::RippleBand(picturePathOf(item), QSize(160, 160), ui::Fit::cover,
                                             labelOf(item), body, [item] {
                                                 // The item is captured by value because the tap
                                                 // comes after the loop variable is gone. On false
                                                 // the page stays as it is.
                                                 if (buyOrEquip(item))
                                                     ui::openFresh<ShopPage>();
                                             }));
    }
    column->addStretch(1);
    return {bar, body};
}
