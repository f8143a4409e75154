#include "app/screens/task_page.h"

#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/screens/animal_page.h"
#include "app/widgets/game_icons.h"
#include "ui/core/navigator.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/button.h"
#include "ui/widgets/card.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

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
    auto* bar = new ui::TitleBar("Fernquill");
    bar->setLeadingChevron("Back to Patches", [] { ui::openFresh<AnimalPage>(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    for (std::size_t slot = 0; slot < tasks_.size(); ++slot) {
        const Task& task = *tasks_[slot];
        auto* card = new ui::Card;
        auto* text = new ui::Text(QString::fromStdString(task.toString()), {.pixels = 15});
        text->setWordWrap(true); // long task names in narrow windows
        card->content()->addWidget(text);
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        const auto k = static_cast<std::int64_t>(slot);
        auto* complete = new ui::Button(ui::Button::Kind::raised, "Complete", [k] {
            const std::int64_t coins = Data::coins;
            const std::int64_t happiness = Data::happiness;
            taskManager().completeTask(k);
            // What the press actually added: at the cap, happiness gains less than the reward.
            ui::Acknowledgement::acknowledge(QString("+%1 coins, +%2 happiness. New task: %3")
                                                 .arg(Data::coins - coins)
                                                 .arg(Data::happiness - happiness)
                                                 .arg(newTask(k)),
                                             cardName(k));
            ui::openFresh<TaskPage>();
        });
        auto* refresh = new ui::Button(ui::Button::Kind::text, "Refresh", [k] {
            taskManager().refreshTask(k);
            ui::Acknowledgement::acknowledge("New task: " + newTask(k), cardName(k));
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
    return {bar, new ui::PageBody(body, ui::Overflow::scroll)};
}
