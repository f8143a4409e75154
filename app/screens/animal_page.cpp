#include "app/screens/animal_page.h"

#include "app/model/animal_image.h"
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "app/screens/questions_page.h"
#include "app/screens/shop_page.h"
#include "app/screens/task_page.h"
#include "app/widgets/card_glyph.h"
#include "app/widgets/game_icons.h"
#include "app/widgets/happiness_meter.h"
#include "app/widgets/pet_figure.h"
#include "app/widgets/shelf.h"
#include "app/widgets/stage.h"
#include "ui/core/navigator.h"
#include "ui/style/theme.h"
#include "ui/widgets/button.h"
#include "ui/widgets/card.h"
#include "ui/widgets/framed_box.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/page_start.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The happiness meter's colour: a cool blue when sad, amber when neutral, green when happy.
QColor moodColour(std::optional<Mood> mood) {
    switch (mood.value_or(Mood::happy)) {
    case Mood::sad:
        return QColor(0x4F74B8);
    case Mood::neutral:
        return QColor(0xE09A1F);
    case Mood::happy:
        break;
    }
    return QColor(0x3A9A4A);
}

// The cards' glyphs, in the art's outline style and at least 3:1 against the card: a gold coin
// before the balance, a red heart before the happiness.
const QColor coinInk = QColor(0xA8730F);
const QColor heartInk = QColor(0xC6424F);
constexpr int glyphSize = 22;

// A card's line: its glyph, then what it says.
QHBoxLayout* glyphLine(ui::Card* card, const QIcon& glyph) {
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(new CardGlyph(glyph, glyphSize));
    card->content()->addLayout(line);
    return line;
}

} // namespace

void AnimalPage::initState() {
    timer_.start(Data::decayPeriod, [] { data().updateHappy(); });
}

void AnimalPage::dispose() {
    timer_.cancel();
}

void AnimalPage::build() {
    view_.coins = std::to_string(Data::coins);
    animalImage().refreshImage();
    animalImage().petDescription();
    view_.imagePath = Data::imagePath;
    view_.description = Data::description;
    view_.happiness = Data::happiness;
    view_.worn = wornItem();
}

QString AnimalPage::summary() const {
    QString name = "Patches";
    if (view_.worn)
        name += QString(", wearing the ") + costumeOf(*view_.worn).spokenName;
    return name + ". " + QString::fromStdString(view_.description) +
           " Coins: " + QString::fromStdString(view_.coins) +
           ". Happiness: " + QString::number(view_.happiness) + " out of 100.";
}

ui::PageContent AnimalPage::render() {
    const auto [bar, body, column] = ui::PageStart("Fernquill", {16, 12, 16, 16}, 12);
    bar->addTrailingAction(new ui::IconButton(GameIcons::help(ui::Theme::colours().onTitleBar),
                                              "FAQ", "Frequently asked questions",
                                              [] { ui::openFresh<QuestionsPage>(); }));

    // The game's two main actions, on a shelf of their own just above Patches, so in a tall
    // window they stay with him rather than stand alone in the sky.
    auto* shelf = new Shelf;
    QHBoxLayout* moves = shelf->content();
    auto* tasks =
        new ui::Button(ui::Button::Kind::raised, "Tasks", [] { ui::openFresh<TaskPage>(); });
    auto* shop =
        new ui::Button(ui::Button::Kind::raised, "Shop", [] { ui::openFresh<ShopPage>(); });
    tasks->setGlyph(&GameIcons::taskList);
    shop->setGlyph(&GameIcons::bag);
    tasks->setTextSize(18);
    shop->setTextSize(18);
    moves->addWidget(tasks);
    moves->addStretch(1);
    moves->addWidget(shop);
    column->addWidget(shelf);

    const std::optional<Mood> mood = moodOf(view_.happiness);
    // Smaller only in a window too narrow for it; he greets in his mood, then idles.
    auto* picture =
        new PetFigure(QString::fromStdString(view_.imagePath), QSize(250, 250),
                      QString::fromStdString(AnimalImage::altText(mood, view_.worn)), mood);
    column->addWidget(picture, 0, Qt::AlignHCenter);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);
    auto* name = new ui::FramedBox("Patches", 18, ui::FramedBox::Shape::badge);
    name->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    boxes->addWidget(name);
    auto* description = new ui::FramedBox(QString::fromStdString(view_.description), 15,
                                          ui::FramedBox::Shape::bubble);
    // Room for every mood's text, so the cards below stand still from one mood to the next.
    QStringList moods;
    for (const char* text : AnimalImage::descriptions())
        moods << text;
    description->label()->keepRoomFor(moods);
    boxes->addWidget(description, 1);
    column->addLayout(boxes);

    // After the controls, Tab reaches what the screen says of Patches: his mood, the coins and
    // the happiness, so a player who cannot see them hears them there.
    description->label()->setReadableByKeyboard();
    auto* coins = new ui::Card;
    auto* balance = new ui::Text("Coins: " + QString::fromStdString(view_.coins), {.pixels = 16});
    balance->setReadableByKeyboard();
    glyphLine(coins, GameIcons::coin(coinInk))->addWidget(balance, 1);
    column->addWidget(coins);

    auto* happiness = new ui::Card;
    glyphLine(happiness, GameIcons::heart(heartInk))
        ->addWidget(new HappinessMeter(view_.happiness, moodColour(mood)), 1);
    column->addWidget(happiness);
    column->addStretch(1);

    // Patches stands in a meadow, his feet on its ground, at every window size.
    auto* stage = new Stage({.path = "assets/images/stage.png",
                             .groundY = 450,
                             .topEdge = QColor(0xA8DAF0),
                             .lowEdge = QColor(0xC4E4A4),
                             .cloudsDrift = true},
                            new ui::PageBody(body, ui::Overflow::scroll));
    stage->setAnchor(picture);
    return {bar, stage};
}
