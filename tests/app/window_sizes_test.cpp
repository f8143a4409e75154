// Every screen in the windows players have: the default one, a short one, a wide one and a
// narrow one. Whatever the size, every control can be seen: it is inside the window from the
// start, or Tab reaches it and scrolls it fully into view, with its card. The default window
// shows every screen whole without scrolling; a wide one keeps the content in a centred column;
// where a page scrolls, its bottom edge says so while more lies below.
#include "app/model/TaskManager.h"
#include "app/model/data.h"
#include "app/model/shop_item.h"
#include "tests/support/game_harness.h"
#include "ui/core/navigator.h"
#include "ui/resources/picture_cache.h"
#include "ui/style/theme.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/card.h"
#include "ui/widgets/framed_box.h"
#include "ui/widgets/more_below.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

// The default window's page under a real window manager: the smallest seen is xfwm4's, whose
// title bar and borders leave 470x662 of the interface file's frame, less the menu bar (22
// px, and a little more kept for other fonts).
const QSize defaultSize(470, 638);
const QSize shortSize(480, 420);
const QSize wideSize(1600, 900);
const QSize narrowSize(260, 672);
const QSize maximisedSize(1920, 1030);
const QSize tallSize(480, 1000);

// The part of w that shows on screen, in window coordinates: its rectangle cut by every
// ancestor's (scroll views and clips cut off what lies outside them).
QRect shownPart(const QWidget* w) {
    QRect shown = w->rect();
    for (const QWidget* at = w; !at->isWindow(); at = at->parentWidget())
        shown = shown.translated(at->pos()).intersected(at->parentWidget()->rect());
    return shown;
}

QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

bool wholeOnScreen(const QWidget* w) {
    return shownPart(w) == inWindow(w) && w->window()->rect().contains(inWindow(w));
}

QString describe(const QWidget* w) {
    const QRect r = inWindow(w);
    const QRect s = shownPart(w);
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6, shown %7,%8 %9x%10")
        .arg(w->metaObject()->className(), w->accessibleName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(s.x())
        .arg(s.y())
        .arg(s.width())
        .arg(s.height());
}

// The controls Tab visits on a page, in no particular order.
QList<QWidget*> controlsOn(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            controls << w;
    return controls;
}

// The window as drawn, one pixel per logical pixel.
QImage drawn(QWidget& window) {
    QImage image = window.grab().toImage();
    return image.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Whether some pixel of area, outside except, is not the title bar's own colour.
bool inkIn(const QImage& image, const QRect& area, const QRect& except = {}) {
    const QRgb bar = ui::Theme::titleBar().rgb();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!except.contains(x, y) && image.pixel(x, y) != bar)
                return true;
    return false;
}

// The ink the bar's title is written in: transparent while a note has taken its place.
QColor titleInk(const ui::TitleBar* bar) {
    return bar->titleLabel()->palette().color(QPalette::WindowText);
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <=
           24;
}

// The shop's label of a costume row, which names its picture band.
bool scrolls(QWidget* page) {
    for (ui::PageBody* body : page->findChildren<ui::PageBody*>())
        if (body->verticalScrollBar()->maximum() > 0)
            return true;
    return false;
}

void addScreens(const char* size, QSize window) {
    const std::pair<const char*, QStringList> screens[] = {
        {"login", {}},
        {"sign-up", {"Don't have an account?"}},
        {"pet", {"Login"}},
        {"tasks", {"Login", "Tasks"}},
        {"shop", {"Login", "Shop"}},
        {"faq", {"Login", "FAQ"}},
    };
    for (const auto& [screen, path] : screens)
        QTest::newRow(qPrintable(QString("%1 %2").arg(size, screen))) << window << path;
}

} // namespace

class WindowSizesTest : public QObject {
    Q_OBJECT

private slots:
    // A whole round of Tab over the page: each control it reaches is then whole on screen,
    // and it reaches every control.
    void tabShowsEveryControl_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        addScreens("default", defaultSize);
        addScreens("short", shortSize);
        addScreens("wide", wideSize);
        addScreens("narrow", narrowSize);
    }

    void tabShowsEveryControl() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        GameHarness game(size);
        QCOMPARE(game.follow(path), QString());
        QCOMPARE(game.window().size(), size);

        const QList<QWidget*> controls = controlsOn(game.page());
        QVERIFY(!controls.isEmpty());
        QSet<QWidget*> reached;
        for (qsizetype presses = 0; presses <= controls.size(); ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(wholeOnScreen(focused), qPrintable(describe(focused)));
            reached << focused;
        }
        for (QWidget* control : controls)
            QVERIFY2(reached.contains(control), qPrintable("not reached: " + describe(control)));
    }

    // In the default window and in a wide one, nothing scrolls and everything on every
    // screen shows whole: texts, pictures and controls.
    void everythingShowsWithoutScrolling_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        addScreens("default", defaultSize);
        addScreens("wide", wideSize);
    }

    void everythingShowsWithoutScrolling() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        GameHarness game(size);
        QCOMPARE(game.follow(path), QString());
        QVERIFY(!scrolls(game.page()));
        int checked = 0;
        for (QWidget* w : game.page()->findChildren<QWidget*>()) {
            const bool shown = qobject_cast<QLabel*>(w) || dynamic_cast<ui::Picture*>(w) ||
                               (w->focusPolicy() & Qt::TabFocus);
            if (!shown || !w->isVisibleTo(game.page()) || w->focusProxy())
                continue;
            QVERIFY2(wholeOnScreen(w), qPrintable(describe(w)));
            ++checked;
        }
        QVERIFY(checked >= 4);
    }

    // The pet and task screens and the FAQ scroll in a short window, whenever their content does
    // not fit (nothing of the FAQ's text is cut off: Tab reaches each paragraph and scrolls it
    // into view); login, sign-up and the shop only when a control would be cut off otherwise.
    void whatScrollsInAShortWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("scrolling");
        QTest::newRow("pet") << shortSize << QStringList{"Login"} << true;
        QTest::newRow("tasks") << shortSize << QStringList{"Login", "Tasks"} << true;
        QTest::newRow("shop") << shortSize << QStringList{"Login", "Shop"} << true;
        QTest::newRow("login") << QSize(480, 360) << QStringList{} << true;
        QTest::newRow("sign-up") << shortSize << QStringList{"Don't have an account?"} << false;
        QTest::newRow("faq") << shortSize << QStringList{"Login", "FAQ"} << true;
    }

    void whatScrollsInAShortWindow() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        QFETCH(bool, scrolling);
        GameHarness game(size);
        QCOMPARE(game.follow(path), QString());
        QCOMPARE(scrolls(game.page()), scrolling);
    }

    // In a wide window the content stands in a centred column of bounded width over a
    // backdrop or page that still fills the window; the fox stands in the middle and the
    // shop's coin line at the column's right edge.
    void wideWindowKeepsAColumn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        addScreens("wide", wideSize);
    }

    void wideWindowKeepsAColumn() {
        QFETCH(QStringList, path);
        GameHarness game(wideSize);
        QCOMPARE(game.follow(path), QString());
        auto* column = game.page()->findChild<QWidget*>("pageColumn");
        QVERIFY(column);
        const QRect area = inWindow(column);
        QVERIFY2(area.width() <= ui::PageBody::maxColumnWidth, qPrintable(describe(column)));
        QVERIFY2(area.width() >= 560, qPrintable(describe(column)));
        QVERIFY2(std::abs(area.center().x() - wideSize.width() / 2) <= 1,
                 qPrintable(describe(column)));
        // The body behind the column, with the backdrop where the screen has one, spans the
        // whole window.
        auto* body = game.page()->findChild<ui::PageBody*>();
        QVERIFY(body);
        for (QWidget* at = body; at != game.page(); at = at->parentWidget())
            QCOMPARE(at->width(), wideSize.width());
        for (QWidget* control : controlsOn(game.page())) {
            if (control->parentWidget()->objectName() == "titleBar")
                continue;
            QVERIFY2(area.contains(inWindow(control)), qPrintable(describe(control)));
        }
    }

    void foxAndCoinsInAWideWindow() {
        GameHarness game(wideSize);
        QVERIFY(game.press("Login"));
        ui::Picture* fox = nullptr;
        for (ui::Picture* picture : game.page()->findChildren<ui::Picture*>())
            if (picture->accessibleName().startsWith("Patches the fox"))
                fox = picture;
        QVERIFY(fox);
        QCOMPARE(inWindow(fox).size(), QSize(250, 250));
        QVERIFY(std::abs(inWindow(fox).center().x() - wideSize.width() / 2) <= 1);

        QVERIFY(game.press("Shop"));
        QLabel* coins = nullptr;
        for (QLabel* label : game.page()->findChildren<QLabel*>())
            if (label->text().startsWith("Coins: "))
                coins = label;
        QVERIFY(coins);
        const QRect column = inWindow(game.page()->findChild<QWidget*>("pageColumn"));
        const int textRight = inWindow(coins).right() - coins->contentsMargins().right();
        QVERIFY2(textRight <= column.right() && textRight > column.right() - 40,
                 qPrintable(describe(coins)));
    }

    // In a window too narrow for the login logo, the logo keeps its proportions at the
    // page's width, and the heading stays whole.
    void narrowWindowScalesTheLogo() {
        GameHarness game(narrowSize);
        ui::Picture* logo = nullptr;
        for (ui::Picture* picture : game.page()->findChildren<ui::Picture*>())
            if (picture->accessibleName() == "Fernquill")
                logo = picture;
        QVERIFY(logo);
        const QSize natural = ui::PictureCache::naturalSize("assets/images/logo.png");
        QVERIFY(logo->width() < natural.width());
        QVERIFY(std::abs(logo->height() * natural.width() - logo->width() * natural.height()) <=
                natural.width());
        QVERIFY(wholeOnScreen(logo));
        for (QLabel* label : game.page()->findChildren<QLabel*>())
            if (label->text() == "Login Information")
                QVERIFY2(wholeOnScreen(label), qPrintable(describe(label)));
    }

    // In a narrow window every text stays whole across the width: it wraps instead of
    // running past the edge, even the longest task name on every card.
    void textsFitANarrowWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        addScreens("narrow", narrowSize);
        addScreens("smallest", ui::Navigator::minimumPageSize);
    }

    void textsFitANarrowWindow() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        GameHarness game(size);
        for (std::size_t slot = 0; slot < 5; ++slot)
            taskManager().tasks[slot] = std::make_shared<const Task>(
                std::int64_t(slot), 19, "Get something done you've been putting off");
        QCOMPARE(game.follow(path), QString());
        int checked = 0;
        for (QLabel* label : game.page()->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(game.page()) || label->text().isEmpty())
                continue;
            const QRect area = inWindow(label);
            QVERIFY2(area.left() >= 0 && area.right() < size.width(), qPrintable(describe(label)));
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width();
            QVERIFY2(fits, qPrintable(describe(label)));
            ++checked;
        }
        QVERIFY(checked >= 2);
    }

    // In a window much taller than a screen needs, the lists and the pet screen start right
    // under the title bar, the spare height below them; the two forms, standing alone on their
    // picture, stand in its middle.
    void aLargeWindowPlacesEachScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        addScreens("maximised", maximisedSize);
        addScreens("tall", tallSize);
    }

    void aLargeWindowPlacesEachScreen() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        GameHarness game(size);
        QCOMPARE(game.follow(path), QString());
        auto* body = game.page()->findChild<ui::PageBody*>();
        QVERIFY(body);
        QCOMPARE(body->verticalScrollBar()->maximum(), 0);
        QRect group;
        for (QWidget* w : body->widget()->findChildren<QWidget*>())
            if (w->isVisibleTo(game.page()) && w->findChildren<QWidget*>().isEmpty())
                group |= inWindow(w);
        const QRect area = inWindow(body);
        const int above = group.top() - area.top();
        const int below = area.bottom() - group.bottom();
        const QString seen = QString("above %1, below %2").arg(above).arg(below);
        QVERIFY2(above >= 0 && below > 0, qPrintable(seen));
        const char* kind = GameHarness::kindOf(game.navigator().top());
        const bool form = QByteArray(kind) == "login" || QByteArray(kind) == "sign-up";
        // Apart from the layouts' margins.
        if (form)
            QVERIFY2(std::abs(above - below) <= 40, qPrintable(seen));
        else
            QVERIFY2(above <= 40 && below > above + 100, qPrintable(seen));
    }

    // Where a page scrolls, its bottom edge says that more lies below, until the player reaches
    // the end; where nothing overflows it says nothing. The sign takes no click, no focus and
    // no place in the accessibility tree.
    void theBottomEdgeShowsMoreBelow() {
        {
            GameHarness game(defaultSize);
            QVERIFY(game.press("Login"));
            QVERIFY(!game.page()->findChild<ui::PageBody*>()->showsMoreBelow());
        }
        GameHarness game(shortSize);
        QVERIFY(game.press("Login"));
        auto* body = game.page()->findChild<ui::PageBody*>();
        auto* sign = body->findChild<ui::MoreBelow*>();
        QVERIFY(body && sign);
        QVERIFY(body->verticalScrollBar()->maximum() > 0);
        QVERIFY(body->showsMoreBelow());
        QCOMPARE(inWindow(sign).bottom(), inWindow(body->viewport()).bottom());
        const QRect disc = sign->chevronDisc().translated(inWindow(sign).topLeft());
        const QImage image = game.window().grab().toImage();
        const QColor face = ui::Theme::colours().cardFace;
        const QColor seen = image.pixelColor(disc.left() + 3, disc.center().y());
        QVERIFY2(std::abs(seen.lightness() - face.lightness()) <= 8, qPrintable(seen.name()));
        QVERIFY(game.window().childAt(disc.center()) != sign);
        QCOMPARE(sign->focusPolicy(), Qt::NoFocus);
        std::function<bool(QAccessibleInterface*)> inTree = [&](QAccessibleInterface* node) {
            if (!node)
                return false;
            if (node->object() == sign)
                return true;
            for (int i = 0; i < node->childCount(); ++i)
                if (inTree(node->child(i)))
                    return true;
            return false;
        };
        QVERIFY(!inTree(QAccessible::queryAccessibleInterface(&game.window())));

        body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
        QVERIFY(!body->showsMoreBelow());
        body->verticalScrollBar()->setValue(0);
        QVERIFY(body->showsMoreBelow());
    }

    // Each control Tab reaches in a short window scrolls into view with its whole card (or
    // framed box), focusMargin clear of the body's top and bottom, and of the sign below,
    // unless the body is scrolled to that end.
    void focusBringsItsWholeCardIntoView_data() {
        QTest::addColumn<QStringList>("path");
        QTest::newRow("pet") << QStringList{"Login"};
        QTest::newRow("tasks") << QStringList{"Login", "Tasks"};
    }

    void focusBringsItsWholeCardIntoView() {
        QFETCH(QStringList, path);
        GameHarness game(shortSize);
        QCOMPARE(game.follow(path), QString());
        auto* body = game.page()->findChild<ui::PageBody*>();
        QVERIFY(body && (body->verticalScrollBar()->maximum() > 0));
        const QScrollBar* bar = body->verticalScrollBar();
        int cards = 0;
        for (qsizetype presses = 0; presses <= controlsOn(game.page()).size(); ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            if (!body->widget()->isAncestorOf(focused))
                continue;
            QWidget* card = focused;
            for (QWidget* at = focused->parentWidget(); at != body->widget();
                 at = at->parentWidget())
                if (qobject_cast<ui::Card*>(at) || qobject_cast<ui::FramedBox*>(at)) {
                    card = at;
                    break;
                }
            cards += card != focused;
            const QRect shown = inWindow(body->viewport());
            const QRect seen = inWindow(card);
            const int below =
                body->showsMoreBelow() ? ui::MoreBelow::fadeHeight : ui::PageBody::focusMargin;
            const QString where = describe(card) + QString(" in %1..%2, scrolled %3 of %4")
                                                       .arg(shown.top())
                                                       .arg(shown.bottom())
                                                       .arg(bar->value())
                                                       .arg(bar->maximum());
            QVERIFY2(bar->value() == 0 || seen.top() - shown.top() >= ui::PageBody::focusMargin,
                     qPrintable(where));
            QVERIFY2(bar->value() == bar->maximum() || shown.bottom() - seen.bottom() >= below,
                     qPrintable(where));
            QVERIFY2(shown.contains(seen), qPrintable(where));
        }
        QVERIFY(cards >= 2);
    }

    // The note that answers a press stands on the title bar and covers no control, wherever
    // the press was: the last task card, or the last item of the shop, in every window size.
    void theNoteCoversNoControl_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("press"); // the object name of the task button pressed
        QTest::addColumn<QString>("item");  // or the label of the shop item whose band it is
        const std::pair<const char*, QSize> sizes[] = {
            {"default", defaultSize}, {"short", shortSize},         {"wide", wideSize},
            {"narrow", narrowSize},   {"maximised", maximisedSize},
        };
        for (const auto& [name, size] : sizes) {
            for (const char* press : {"complete4", "refresh0"})
                QTest::newRow(qPrintable(QString("%1 tasks %2").arg(name, press)))
                    << size << QStringList{"Login", "Tasks"} << press << QString();
            QTest::newRow(qPrintable(QString("%1 shop").arg(name)))
                << size << QStringList{"Login", "Shop"} << QString() << labelOf(costumes.back());
        }
    }

    void theNoteCoversNoControl() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        QFETCH(QString, press);
        QFETCH(QString, item);
        GameHarness game(size);
        Data::coins = costumes.back().price; // enough for the last item
        QCOMPARE(game.follow(path), QString());
        auto* control =
            item.isEmpty() ? game.page()->findChild<QAbstractButton*>(press) : game.button(item);
        QVERIFY2(control, qPrintable(press + item));
        control->click();
        QTRY_VERIFY(game.page()->findChild<ui::Acknowledgement*>() &&
                    game.page()->findChild<ui::Acknowledgement*>()->isVisible());
        QCoreApplication::processEvents();
        const ui::Acknowledgement* note = game.page()->findChild<ui::Acknowledgement*>();
        const QRect seen = inWindow(note);
        QVERIFY(game.window().rect().contains(seen));
        // On the title bar, whatever the size.
        QVERIFY2(inWindow(game.page()->findChild<ui::TitleBar*>()).contains(seen),
                 qPrintable(describe(note)));
        for (QWidget* w : controlsOn(game.page()))
            QVERIFY2(!shownPart(w).intersects(seen), qPrintable(describe(w)));
        // The control pressed keeps the focus, in view.
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(wholeOnScreen(QApplication::focusWidget()),
                 qPrintable(describe(QApplication::focusWidget())));
    }

    // A note takes the title's place on the bar: the title is gone while it shows, and back
    // after; the pill fills the note's whole rectangle; the short notes the screens leave take
    // one line in the default window. In the narrowest window the note still stands on the
    // bar, between its controls.
    void theNoteTakesTheTitlesPlace_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("screen"); // "tasks", or "pet" (a bar with two controls)
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneLine");
        for (const char* text :
             {"+17 coins \u00b7 +17 happiness", "+12 coins \u00b7 happiness is full",
              "Top Hat bought: Patches wears it", "Patches wears the Top Hat again", "New task"})
            for (const char* screen : {"tasks", "pet"})
                QTest::newRow(qPrintable(QString("default %1 %2").arg(screen, text)))
                    << defaultSize << screen << QString::fromUtf8(text) << true;
        for (const char* screen : {"tasks", "pet"})
            QTest::newRow(qPrintable(QString("narrow %1").arg(screen)))
                << narrowSize << screen << QString::fromUtf8("+17 coins \u00b7 +17 happiness")
                << false;
    }

    void theNoteTakesTheTitlesPlace() {
        QFETCH(QSize, size);
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QFETCH(bool, oneLine);
        GameHarness game(size);
        QVERIFY(game.press("Login"));
        if (screen == "pet")
            QVERIFY(game.press("Tasks"));
        ui::Acknowledgement::acknowledge(text, {}, "Heard: " + text);
        QVERIFY(game.press(screen == "pet" ? "Back" : "Tasks"));
        auto* bar = game.page()->findChild<ui::TitleBar*>();
        QVERIFY(bar);
        // The title's part of the bar, above the bar's bottom edge.
        const QRect title = inWindow(bar->titleLabel()).adjusted(0, 0, 0, -1);
        QTRY_VERIFY(game.page()->findChild<ui::Acknowledgement*>() &&
                    game.page()->findChild<ui::Acknowledgement*>()->isVisible());
        const ui::Acknowledgement* note = game.page()->findChild<ui::Acknowledgement*>();
        QVERIFY(note->announced().startsWith("Heard: " + text)); // then the pet's summary
        const QRect seen = inWindow(note);
        QVERIFY2(inWindow(bar).contains(seen), qPrintable(describe(note)));
        for (QWidget* w : controlsOn(game.page()))
            QVERIFY2(!inWindow(w).intersects(seen), qPrintable(describe(w)));
        if (oneLine)
            QCOMPARE(note->shownLines(), 1);
        QCOMPARE(titleInk(bar).alpha(), 0);
        QImage image = drawn(game.window());
        QVERIFY2(!inkIn(image, title, seen), qPrintable(describe(bar->titleLabel())));
        // The pill reaches each edge of the note.
        const QRgb fill = ui::Theme::colours().noteFill.rgb();
        for (const QPoint& at :
             {QPoint(seen.left(), seen.center().y()), QPoint(seen.right(), seen.center().y()),
              QPoint(seen.center().x(), seen.top()),
              QPoint(seen.center().x() + seen.width() / 4, seen.bottom())})
            QVERIFY2(near(image.pixel(at), fill),
                     qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));

        // The title comes back as the note goes (seen once for each bar: the note shows for
        // seconds).
        if (text != "New task")
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!game.page()->findChild<ui::Acknowledgement*>(),
                                 2 * ui::Acknowledgement::shownMs);
        QCOMPARE(titleInk(bar).alpha(), 255);
        image = drawn(game.window());
        QVERIFY(inkIn(image, title));
    }

    // The title bar's controls stand 16 px from the window's edges at any width, and the
    // title in the middle of the window, over the centred column.
    void titleBarControlsStandAtTheWindowsEdges_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("path");
        const std::pair<const char*, QSize> sizes[] = {
            {"480", QSize(480, 672)}, {"1366", QSize(1366, 740)}, {"1920", maximisedSize}};
        for (const auto& [name, size] : sizes)
            addScreens(name, size);
    }

    void titleBarControlsStandAtTheWindowsEdges() {
        QFETCH(QSize, size);
        QFETCH(QStringList, path);
        GameHarness game(size);
        QCOMPARE(game.follow(path), QString());
        auto* bar = game.page()->findChild<ui::TitleBar*>();
        if (!bar)
            QSKIP("no title bar on this screen");
        const QList<QWidget*> controls = controlsOn(bar);
        QVERIFY(bar->leadingControl() && controls.contains(bar->leadingControl()));
        QCOMPARE(inWindow(bar->leadingControl()).left(), ui::TitleBar::edgeInset);
        int trailing = -1;
        for (QWidget* control : controls)
            if (control != bar->leadingControl())
                trailing = std::max(trailing, inWindow(control).right());
        if (trailing >= 0)
            QCOMPARE(size.width() - 1 - trailing, ui::TitleBar::edgeInset);
        const QRect title = inWindow(bar->titleLabel());
        QVERIFY2(std::abs(title.center().x() - size.width() / 2) <= 1,
                 qPrintable(describe(bar->titleLabel())));
        QVERIFY2(bar->titleLabel()->sizeHint().width() <= title.width(),
                 qPrintable(describe(bar->titleLabel())));
    }

    // Each shop item reads as one group: the label stands nearer its own picture than the
    // item above it (or, for the first, the note), as drawn: from the label's lowest inked row
    // to the first row of its picture's disc, against from the ink above to the label's top.
    void shopLabelsStandByTheirPictures_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default") << defaultSize;
        QTest::newRow("wide") << wideSize;
        QTest::newRow("maximised") << maximisedSize;
    }

    void shopLabelsStandByTheirPictures() {
        QFETCH(QSize, size);
        GameHarness game(size);
        QCOMPARE(game.follow({"Login", "Shop"}), QString());
        // No focus ring round a picture.
        game.page()->findChild<QWidget*>("leadingControl")->setFocus();
        const QImage shown = game.window().grab().toImage();
        // The rows of r where text is inked (near black).
        const auto inkedRows = [&shown](const QRect& r) {
            std::pair<int, int> rows{-1, -1};
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (QColor(shown.pixel(x, y)).value() < 90) {
                        rows = {rows.first < 0 ? y : rows.first, y};
                        break;
                    }
            return rows;
        };
        // The rows of a band where its picture shows down its middle: what differs from the
        // band's ground beside the picture.
        const auto pictureRows = [&shown](const QRect& band) {
            std::pair<int, int> rows{-1, -1};
            const int middle = band.center().x();
            for (int y = band.top(); y <= band.bottom(); ++y) {
                const QColor a = shown.pixelColor(middle, y);
                const QColor b = shown.pixelColor(middle - 110, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    60)
                    rows = {rows.first < 0 ? y : rows.first, y};
            }
            return rows;
        };
        int above = -1;
        for (QLabel* label : game.page()->findChildren<QLabel*>())
            if (label->text() == "Only one item can be equipped to pet at a time")
                above = inkedRows(inWindow(label)).second;
        QVERIFY(above > 0);
        for (const Costume& costume : costumes) {
            const QString item = labelOf(costume);
            const QAbstractButton* band = game.button(item);
            QVERIFY2(band, qPrintable(item));
            QLabel* caption = nullptr;
            for (QLabel* label : game.page()->findChildren<QLabel*>())
                if (label->text() == band->accessibleName())
                    caption = label;
            QVERIFY(caption);
            QVERIFY2(wholeOnScreen(caption) && wholeOnScreen(band), qPrintable(describe(band)));
            const auto [inkTop, inkBottom] = inkedRows(inWindow(caption));
            const auto [pictureTop, pictureBottom] = pictureRows(inWindow(band));
            QVERIFY(inkTop > 0 && pictureTop > 0);
            const int toOwn = pictureTop - inkBottom - 1;
            const int fromAbove = inkTop - above - 1;
            QVERIFY2(toOwn >= 0 && toOwn < fromAbove,
                     qPrintable(QString("%1: %2 px to its picture, %3 px from above")
                                    .arg(item)
                                    .arg(toOwn)
                                    .arg(fromAbove)));
            above = pictureBottom;
        }
    }

    void windowCannotShrinkBelowTheMinimum() {
        GameHarness game(QSize(100, 100));
        QCOMPARE(game.window().minimumSize(), ui::Navigator::minimumPageSize);
        QVERIFY(game.window().width() >= ui::Navigator::minimumPageSize.width());
        QVERIFY(game.window().height() >= ui::Navigator::minimumPageSize.height());
    }
};

QTEST_MAIN(WindowSizesTest)
#include "window_sizes_test.moc"
