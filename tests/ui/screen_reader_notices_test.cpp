// The filter every notice to screen readers passes: what it holds back and what it lets on.
#include "ui/accessibility/screen_reader_notices.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
};

QList<Heard> heard;

// Stands in for the platform's bridge, behind the filter.
void record(QAccessibleEvent* event) {
    heard.append({event->type(), event->object()});
}

int count(QAccessible::Event type, const QObject* object) {
    return int(std::count_if(heard.cbegin(), heard.cend(),
                             [&](const Heard& h) { return h.type == type && h.object == object; }));
}

} // namespace

class ScreenReaderNoticesTest : public QObject {
    Q_OBJECT

    // The filter, as QAccessible calls it while a screen reader listens.
    QAccessible::UpdateHandler filter = nullptr;

    void tell(QAccessibleEvent&& event) { filter(&event); }

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(&record);
        ui::guardScreenReaderNotices(); // the filter goes in front of the recorder
        filter = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(filter);
        QVERIFY(filter != &record);
    }

    void init() { heard.clear(); }

    // Names and descriptions given while a page is made are not told; given later, they are;
    // other notices are told while making too.
    void namingIsQuietOnlyWhileMaking_data() {
        QTest::addColumn<bool>("quietly");
        QTest::addColumn<int>("told");
        QTest::newRow("made quietly") << true << 0;
        QTest::newRow("renamed later") << false << 1;
    }

    void namingIsQuietOnlyWhileMaking() {
        QFETCH(bool, quietly);
        QFETCH(int, told);
        QWidget widget;
        const auto name = [&] {
            tell(QAccessibleEvent(&widget, QAccessible::NameChanged));
            tell(QAccessibleEvent(&widget, QAccessible::DescriptionChanged));
            tell(QAccessibleEvent(&widget, QAccessible::ObjectShow));
        };
        if (quietly)
            ui::makeQuietly(name);
        else
            name();
        QCOMPARE(count(QAccessible::NameChanged, &widget), told);
        QCOMPARE(count(QAccessible::DescriptionChanged, &widget), told);
        QCOMPARE(count(QAccessible::ObjectShow, &widget), 1);
        heard.clear();
        name(); // after making, all of it
        QCOMPARE(heard.size(), 3);
    }

    // A field's caret moves are told only once its focus has been: one before would make a
    // screen reader take the focus silently and never say the field.
    void caretMovesFollowTheFocus() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* field = new QLineEdit(&window);
        layout->addWidget(other);
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        tell(QAccessibleEvent(other, QAccessible::Focus));
        tell(QAccessibleTextCursorEvent(field, 0)); // made, no focus
        QCOMPARE(count(QAccessible::TextCaretMoved, field), 0);
        field->setFocus();
        QVERIFY(field->hasFocus());
        tell(QAccessibleTextCursorEvent(field, 0)); // focused, not yet told
        QCOMPARE(count(QAccessible::TextCaretMoved, field), 0);
        tell(QAccessibleEvent(field, QAccessible::Focus));
        tell(QAccessibleTextCursorEvent(field, 1)); // typing
        QCOMPARE(count(QAccessible::Focus, field), 1);
        QCOMPARE(count(QAccessible::TextCaretMoved, field), 1);
        // The other field's caret, told as it is no longer focused, is held back too.
        tell(QAccessibleTextCursorEvent(other, 0));
        QCOMPARE(count(QAccessible::TextCaretMoved, other), 0);
    }
};

QTEST_MAIN(ScreenReaderNoticesTest)
#include "screen_reader_notices_test.moc"
