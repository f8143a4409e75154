/*
 * Shows the task board as cards made from a text snapshot: build copies each slot's text and
 * render draws only those copies. The buttons change the board itself and then open a fresh
 * TaskPage, so its build picks up the new texts.
 */
#include "task_page.h"

#include "TaskManager.h"
#include "animal_page.h"
#include "button.h"
#include "card.h"
#include "navigator.h"
#include "text.h"
#include "title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void TaskPage::build() {
    const TaskManager& board = taskManager();
    for (std::size_t slot = 0; slot < cards_.size(); ++slot)
        cards_[slot] = board.tasks[slot]->toString();
}

ui::PageContent TaskPage::render() {
    auto* bar = new ui::TitleBar("Fernquill");
    bar->setLeadingChevron([] { ui::openFresh<AnimalPage>(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    for (std::size_t slot = 0; slot < cards_.size(); ++slot) {
        auto* card = new ui::Card;
        card->content()->addWidget(
            new ui::Text(QString::fromStdString(cards_[slot]), {.pixels = 15}));
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        // A per-slot copy for the lambdas, which run long after the loop; they keep the slot
        // number, not the task.
        const auto k = static_cast<std::int64_t>(slot);
        actions->addWidget(new ui::Button(ui::Button::Kind::text, "Complete", card, [k] {
            // The board must change before the new page opens, or that page would copy the old
            // text.
            taskManager().completeTask(k);
            ui::openFresh<TaskPage>();
        }));
        actions->addWidget(new ui::Button(ui::Button::Kind::text, "Refresh", card, [k] {
            taskManager().refreshTask(k);
            ui::openFresh<TaskPage>();
        }));
        card->content()->addLayout(actions);
        column->addWidget(card);
    }
    column->addStretch(1);
    return {bar, body};
}
