// The window's announcer: what it hands screen readers, as they find it in the accessibility
// tree, outlives the page it was said on and stays readable until newer notes push it out.
#include "ui/accessibility/announcer.h"
#include "ui/widgets/acknowledgement.h"

#include <QAccessible>
#include <QTest>

#include <memory>

namespace {

// The notifications under the announcer, oldest first, as screen readers find them.
QList<QAccessibleInterface*> notifications(ui::Announcer& announcer) {
    QList<QAccessibleInterface*> found;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&announcer);
    for (int i = 0; node && i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i);
            child && child->role() == QAccessible::Notification)
            found << child;
    return found;
}

} // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    // Each announcement is a notification named by its words; only the newest shows, the
    // others stay readable; the oldest go once more than kept have been made.
    void keepsTheLastNotesReadable_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("as many as kept") << int(ui::Announcer::kept);
        QTest::newRow("more than kept") << int(ui::Announcer::kept) + 3;
    }

    void keepsTheLastNotesReadable() {
        QFETCH(int, count);
        QWidget window;
        window.resize(300, 200);
        window.show();
        ui::Announcer announcer(&window);
        QStringList said;
        for (int i = 1; i <= count; ++i) {
            said << QString("+%1 coins.").arg(i);
            announcer.announce(said.last());
        }
        announcer.announce({}); // nothing
        QCoreApplication::processEvents();
        const QStringList kept = said.mid(std::max<qsizetype>(0, count - ui::Announcer::kept));
        QCOMPARE(announcer.announced(), kept);
        const QList<QAccessibleInterface*> found = notifications(announcer);
        QCOMPARE(found.size(), kept.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i]->text(QAccessible::Name), kept[i]);
            QCOMPARE(!found[i]->state().invisible, i == found.size() - 1);
        }
    }

    // A note said as a page opened outlives that page: the page's replacement, or the page
    // going, leaves it readable, and the seen label on the page is no notification itself.
    void noteOutlivesItsPage() {
        QWidget window;
        window.resize(300, 200);
        auto* announcer = new ui::Announcer(&window);
        auto page = std::make_unique<QWidget>(&window);
        window.show();
        ui::Acknowledgement::acknowledge("+14 coins. New task: Go for a walk, 14 coins");
        ui::Acknowledgement* note = ui::Acknowledgement::showPending(page.get(), "Coins: 14.");
        QVERIFY(note);
        QCOMPARE(ui::Announcer::of(page.get()), announcer);
        QCOMPARE(note->announced(),
                 QString("+14 coins. New task: Go for a walk, 14 coins Coins: 14."));
        QCoreApplication::processEvents();
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(note);
        QVERIFY(seen);
        QVERIFY(seen->role() != QAccessible::Notification);
        const QString words = "+14 coins. New task: Go for a walk, 14 coins Coins: 14.";
        page.reset(); // the seen note goes with its page
        QCoreApplication::processEvents();
        QCOMPARE(announcer->announced(), QStringList{words});
        const QList<QAccessibleInterface*> found = notifications(*announcer);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0]->text(QAccessible::Name), words);
    }

    // A page with a summary and no note is heard and shows nothing; a page with neither says
    // nothing.
    void summaryAloneIsHeardNotSeen() {
        QWidget window;
        auto* announcer = new ui::Announcer(&window);
        QWidget page(&window);
        QCOMPARE(ui::Acknowledgement::showPending(&page, "Patches. Coins: 0."), nullptr);
        QCOMPARE(ui::Acknowledgement::showPending(&page), nullptr);
        QCOMPARE(announcer->announced(), QStringList{"Patches. Coins: 0."});
    }

    // A widget with no announcer above it gets one on its window, the same each time.
    void madeOnTheWindowWhenMissing() {
        QWidget window;
        QWidget inner(&window);
        QWidget page(&inner);
        ui::Announcer* made = ui::Announcer::of(&page);
        QVERIFY(made);
        QCOMPARE(made->parentWidget(), &window);
        QCOMPARE(ui::Announcer::of(&inner), made);
    }
};

QTEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
