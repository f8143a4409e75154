#include "app/screens/task_page.h"

#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/screens/animal_page.h"
#include "app/widgets/coin_chip.h"
#include "app/widgets/game_icons.h"
#include "app/widgets/task_card_text.h"
#include "ui/core/navigator.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/button.h"
#include "ui/widgets/card.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/page_start.h"
#include "ui/widgets/title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// A task in words: "<task>, <reward> coins", as screen readers hear a card and a press's note
// names the new task.
QString spoken(const Task& task) {
    return QString::fromStdString(task.name) + ", " + QString::number(task.reward) + " coins";
}

// The task now in slot, in words.
QString newTask(std::int64_t slot) {
    return spoken(*taskManager().tasks[slot]);
}

// The object name of the card of slot, which a press marks on the fresh screen.
QString cardName(std::int64_t slot) {
    return "card" + QString::number(slot);
}

// What the last "Complete" paid and on which card, for the coin chip on the screen it opens.
struct Paid {
    std::int64_t slot;
    std::int64_t coins;
};
std::optional<Paid> justPaid;

// The note after "Complete": the two gains as stored, "+17 coins · +17 happiness", or at the
// cap, where happiness gains nothing, "+12 coins · happiness is full"; screen readers hear it
// as a sentence with the new task, "+12 coins, +12 happiness. New task: Take an hour of rest,
// 11 coins".
void acknowledgePaid(std::int64_t slot, std::int64_t coins, std::int64_t happiness) {
    const QString happier =
        happiness > 0 ? QString("+%1 happiness").arg(happiness) : QString("happiness is full");
    ui::Acknowledgement::acknowledge(
        QStringLiteral("+%1 coins \u00B7 %2").arg(coins).arg(happier), cardName(slot),
        QString("+%1 coins, %2. New task: %3").arg(coins).arg(happier, newTask(slot)));
}

} // namespace

void TaskPage::build() {
    tasks_ = taskManager().tasks;
}

std::array<std::string, 5> TaskPage::cards() const {
    std::array<std::string, 5> texts;
    for (std::size_t slot = 0; slot < texts.size(); ++slot)
        texts[slot] = tasks_[slot]->toString();
    return texts;
}

ui::PageContent TaskPage::render() {
    const auto [bar, body, column] = ui::PageStart("Fernquill", {12, 10, 12, 10}, 12);
    bar->setLeadingChevron("Back to Patches", [] { ui::openFresh<AnimalPage>(); });
    // Decoration for the card whose "Complete" opened this screen; none when the game is held
    // still.
    const std::optional<Paid> paid = std::exchange(justPaid, std::nullopt);
    for (std::size_t slot = 0; slot < tasks_.size(); ++slot) {
        const Task& task = *tasks_[slot];
        auto* card = new ui::Card;
        // Snug around the text and the buttons; the bottom margin holds the card's shadow.
        card->content()->setContentsMargins(16, 8, 12, 11);
        card->content()->setSpacing(2);
        card->content()->addWidget(new TaskCardText(QString::fromStdString(task.toString())));
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        const auto k = static_cast<std::int64_t>(slot);
        auto* complete = new ui::Button(ui::Button::Kind::raised, "Complete", [k] {
            const std::int64_t coins = Data::coins;
            const std::int64_t happiness = Data::happiness;
            taskManager().completeTask(k);
            // What the press actually added: at the cap, happiness gains less than the reward.
            acknowledgePaid(k, Data::coins - coins, Data::happiness - happiness);
            justPaid = Paid{k, Data::coins - coins};
            ui::openFresh<TaskPage>();
        });
        auto* refresh = new ui::Button(ui::Button::Kind::text, "Refresh", [k] {
            taskManager().refreshTask(k);
            ui::Acknowledgement::acknowledge("New task", cardName(k), "New task: " + newTask(k));
            ui::openFresh<TaskPage>();
        });
        complete->setGlyph(&GameIcons::check);
        refresh->setGlyph(&GameIcons::swap);
        // Named per card, so the fresh screen after a press gives the focus back to the same
        // button of the same card.
        const QString number = QString::number(slot);
        // What a screen reader adds to the card's buttons.
        const QString summary = spoken(task);
        card->setObjectName(cardName(k));
        complete->setObjectName("complete" + number);
        refresh->setObjectName("refresh" + number);
        complete->setAccessibleDescription(summary);
        refresh->setAccessibleDescription(summary);
        actions->addWidget(complete);
        actions->addWidget(refresh);
        card->content()->addLayout(actions);
        column->addWidget(card);
    }
    column->addStretch(1);
    // The chip rises from the button pressed, which the fresh screen names as the old one.
    if (paid && ui::ShownMotion::enabled())
        if (auto* pressed = body->findChild<QWidget*>("complete" + QString::number(paid->slot)))
            new CoinChip(QString("+%1").arg(paid->coins), pressed, body);
    return {bar, new ui::PageBody(body, ui::Overflow::scroll)};
}
