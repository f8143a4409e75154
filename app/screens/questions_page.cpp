#include "app/screens/questions_page.h"

#include "app/widgets/night_scene.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/style/theme.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/page_start.h"
#include "ui/widgets/paragraph.h"
#include "ui/widgets/picture.h"

#include <QVBoxLayout>

ui::PageContent QuestionsPage::render() {
    struct Line {
        QString text;
        int pixels;
        bool heading; // the page's heading and its questions
    };
    const Line lines[] = {
        {"FAQs\n", 28, true},
        {"How does this app work?\n", 18, true},
        {"This app works by allowing you to complete selfcare tasks that allow you to keep your "
         "'pet' happy. With these points ,you also have the ability to buy costume items for "
         "your pet that allow you to customize the way your pet looks to your  heart's content. "
         "Enjoy! \n\n",
         13, false},
        {"Who are we?\n", 18, true},
        {"Our names are: Wren Ashdown, Tobias Fell, Mira Quillon\n\n", 13, false},
        {"Course: GAME 1010\n", 18, false},
    };

    const auto [bar, body, column] = ui::PageStart("Fernquill - FAQs", {24, 20, 24, 20}, 0);
    column->addWidget(new ui::Picture("assets/images/logo.png", QSize(150, 150), "Fernquill"), 0,
                      Qt::AlignHCenter);
    for (const Line& line : lines) {
        auto* paragraph = new ui::Paragraph(
            line.text,
            {.pixels = line.pixels, .bold = true, .color = ui::Theme::colours().lightInk});
        if (line.heading)
            ui::setAccessibleRole(paragraph, QAccessible::Heading);
        // Tab reads the questions and answers in order, each where it stands, and the screen
        // opens on the first; a paragraph keeps its own margins, whose line gaps leave the
        // focus ring room.
        paragraph->setFocusPolicy(Qt::TabFocus);
        column->addWidget(paragraph);
    }
    column->addStretch(1);

    // What does not fit scrolls, so Tab shows every paragraph it reaches.
    return {bar, new NightScene(new ui::PageBody(body, ui::Overflow::scroll))};
}
