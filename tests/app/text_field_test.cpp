// The text field on its own, as the login and sign-up forms use it: the hint, bold text, the
// frame and focus ring, no length limit, huge pastes, and what never leaves a hidden field
// (the screen, the clipboard, a drag, input methods, assistive technology).
#include "tests/support/contrast.h"
#include "tests/support/game_harness.h"
#include "tests/support/output_capture.h"
#include "ui/style/theme.h"
#include "ui/widgets/text_field.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const QString fox = QString::fromUtf8("\U0001F98A");
const QColor nightSky(0x0B1230);

// Plays steps on edit: "'text" sends one key event carrying text, anything else is a key
// sequence such as "Ctrl+A".
void play(QLineEdit* edit, const QStringList& steps) {
    for (const QString& step : steps) {
        if (step.startsWith(u'\''))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, step.mid(1), Qt::NoModifier);
        else
            QTest::keySequence(edit, QKeySequence(step));
    }
}

void paste(QLineEdit* edit, const QByteArray& bytes) {
    auto* mime = new QMimeData;
    mime->setData("text/plain", bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    play(edit, {"Ctrl+V"});
}

// Asks the focused widget as a platform input method does, with a query event.
QVariant askAsAnInputMethod(Qt::InputMethodQuery query) {
    QInputMethodQueryEvent ask(query);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &ask);
    return ask.value(query);
}

// The two ways Qt asks the focused widget: the query event, and the meta-object call to its
// two-argument inputMethodQuery that QInputMethod::queryFocusObject makes (falling back to the
// event when that gives no answer).
enum class Asking { ByEvent, ByQueryFocusObject };

QVariant ask(Asking asking, Qt::InputMethodQuery query) {
    return asking == Asking::ByEvent ? askAsAnInputMethod(query)
                                     : QInputMethod::queryFocusObject(query, QVariant());
}

QChar bullet(const QLineEdit* edit) {
    return QChar(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
}

// A field with the focus over a backdrop as dark as the night sky, in a shown, active window,
// with a second field below it to take the focus away.
struct Window {
    QWidget window;
    ui::FieldState state;
    ui::TextField* field = nullptr;
    QLineEdit* edit = nullptr;
    QWidget* elsewhere = new QLineEdit(&window);

    explicit Window(bool hidden) {
        QPalette sky = window.palette();
        sky.setColor(QPalette::Window, nightSky);
        window.setPalette(sky);
        window.setAutoFillBackground(true);
        rebuild(hidden);
        window.resize(360, 140);
        elsewhere->setGeometry(20, 100, 100, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        active = QTest::qWaitForWindowActive(&window) && edit->hasFocus();
    }

    // Makes the field again from its state, as a screen does when it is uncovered: the login
    // form's "Password" field when hidden, else its "Email Address" field.
    void rebuild(bool hidden) {
        delete field;
        field = hidden ? new ui::TextField(state, "Password", "9 Characters Only", true, &window)
                       : new ui::TextField(state, "Email Address", "patches@example.com", false,
                                           &window);
        field->setGeometry(20, 10, 320, field->sizeHint().height());
        field->show();
        edit = field->edit();
    }

    // The field's box as the player sees it, over the backdrop.
    QImage box() {
        return window.grab(QRect(edit->mapTo(&window, QPoint()), edit->size())).toImage();
    }

    bool active = false;
};

QList<std::pair<QString, QString>> notices; // removed and inserted text of each text notice

void recordNotice(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted:
        notices << std::pair(QString(),
                             static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
        break;
    case QAccessible::TextRemoved:
        notices << std::pair(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved(),
                             QString());
        break;
    case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        notices << std::pair(update->textRemoved(), update->textInserted());
        break;
    }
    default:
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Asking)

class TextFieldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Before the first field, so the fields' own handler hands its notices on to this one.
        QAccessible::installUpdateHandler(&recordNotice);
        ui::Theme::apply({});
    }

    void hintShowsOnlyWhileEmptyAndFocused() {
        Window w(true);
        QVERIFY(w.active);
        QCOMPARE(w.edit->placeholderText(), "9 Characters Only");
        play(w.edit, {"'a"});
        QCOMPARE(w.edit->placeholderText(), "");
        play(w.edit, {"Backspace"});
        QCOMPARE(w.edit->placeholderText(), "9 Characters Only");
        w.elsewhere->setFocus();
        QCOMPARE(w.edit->placeholderText(), "");
        w.edit->setFocus();
        QCOMPARE(w.edit->placeholderText(), "9 Characters Only");
    }

    // The box is opaque over the dark backdrop and the hint reads at 4.5:1 or more against it.
    void hintReadsClearlyOnAnOpaqueField() {
        Window w(true);
        QVERIFY(w.active);
        const QImage box = w.box();
        const QColor inside = box.pixelColor(box.width() - 14, box.height() / 2);
        QCOMPARE(inside, QColor(Qt::white));
        // The darkest pixel of the hint, right of the cursor.
        const int cursorEnd = w.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().right();
        QColor darkest = inside;
        for (int y = 4; y < box.height() - 4; ++y)
            for (int x = cursorEnd + 1; x < box.width() / 2; ++x)
                if (qGray(box.pixel(x, y)) < qGray(darkest.rgb()))
                    darkest = box.pixelColor(x, y);
        QVERIFY2(contrast(darkest, inside) >= 4.5, qPrintable(darkest.name()));
    }

    // Keyboard focus shows as a ring at least two pixels wide that stands out from the white
    // field at 3:1; without the focus the frame is one pixel.
    void focusShowsARing() {
        Window w(false);
        QVERIFY(w.active);
        const QImage focused = w.box();
        w.elsewhere->setFocus();
        const QImage unfocused = w.box();
        const int middle = focused.height() / 2;
        for (int x = 0; x < 2; ++x)
            QVERIFY2(contrast(focused.pixelColor(x, middle), Qt::white) >= 3,
                     qPrintable(focused.pixelColor(x, middle).name()));
        QVERIFY(contrast(unfocused.pixelColor(0, middle), Qt::white) >= 2);
        QCOMPARE(unfocused.pixelColor(2, middle), QColor(Qt::white));
    }

    void textIsBold() {
        Window w(false);
        QVERIFY(QFontInfo(w.edit->font()).bold());
    }

    void enterIsLeftToTheParent() {
        Window w(false);
        play(w.edit, {"'a", "'b", "'c"});
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, "\r");
            QApplication::sendEvent(w.edit, &press);
            QVERIFY(!press.isAccepted());
        }
        QCOMPARE(w.edit->text(), "abc");
    }

    // On the real forms, Enter in a field neither logs in nor signs up: no screen opens,
    // nothing is logged, and no button stands by as a default for it.
    void enterInAFieldOfEitherFormDoesNothing_data() {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<int>("field");
        QTest::newRow("login email") << false << 0;
        QTest::newRow("login password") << false << 1;
        QTest::newRow("sign-up name") << true << 0;
        QTest::newRow("sign-up email") << true << 1;
        QTest::newRow("sign-up password") << true << 2;
    }

    void enterInAFieldOfEitherFormDoesNothing() {
        QFETCH(bool, signUp);
        QFETCH(int, field);
        GameHarness game;
        if (signUp)
            QVERIFY(game.press("Don't have an account?"));
        const std::size_t depth = game.navigator().depth();
        for (QPushButton* button : game.page()->findChildren<QPushButton*>())
            QVERIFY(!button->isDefault() && !button->autoDefault());
        QLineEdit* edit = game.page()->findChildren<QLineEdit*>().value(field);
        QVERIFY(edit);
        edit->setFocus();
        QByteArray log;
        {
            OutputCapture capture;
            QTest::keyClicks(edit, "fox");
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter);
            QCoreApplication::processEvents();
            log = capture.text();
        }
        QCOMPARE(game.navigator().depth(), depth);
        QCOMPARE(log, QByteArray());
        QCOMPARE(edit->text(), "fox");
    }

    void hiddenTextIsNeverShownCopiedOrExposed() {
        Window w(true);
        QVERIFY(w.active);
        QLineEdit* edit = w.edit;
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        const QString secret = "s3cret" + fox;
        play(edit, {"'s", "'3", "'c", "'r", "'e", "'t", "'" + fox, "'x", "Backspace"});
        QCOMPARE(edit->text(), secret);
        QCOMPARE(w.state.text, secret);
        // One bullet per UTF-16 unit: the fox, one character, shows as two.
        QCOMPARE(edit->displayText(), QString(secret.size(), bullet(edit)));

        QGuiApplication::clipboard()->setText("sentinel");
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText("sentinel", QClipboard::Selection);
        play(edit, {"Ctrl+A", "Ctrl+C", "Ctrl+Insert"});
        QCOMPARE(QGuiApplication::clipboard()->text(), "sentinel");
        QCOMPARE(edit->text(), secret);
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        for (QAction* action : menu->actions())
            for (auto key : {QKeySequence::Copy, QKeySequence::Cut})
                if (action->text().endsWith(QKeySequence(key).toString(QKeySequence::NativeText)))
                    QVERIFY2(!action->isEnabled(), qPrintable(action->text()));

        // A drag from the selection starts no drag: it selects.
        const QPoint middle = edit->rect().center();
        QTest::mousePress(edit, Qt::LeftButton, {}, middle);
        QTest::mouseMove(edit, middle + QPoint(0, 40));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, middle + QPoint(0, 40));
        QVERIFY(edit->findChildren<QDrag*>().isEmpty());

        // Cut deletes the selection and copies nothing.
        edit->selectAll();
        play(edit, {"Ctrl+X"});
        QCOMPARE(QGuiApplication::clipboard()->text(), "sentinel");
        if (QGuiApplication::clipboard()->supportsSelection())
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), "sentinel");
        QCOMPARE(edit->text(), "");

        play(edit, {"'s", "'3", "'c", "'r", "'e", "'t"});
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QVERIFY(node->state().passwordEdit);
        QCOMPARE(node->text(QAccessible::Name), "Password");
        QCOMPARE(node->text(QAccessible::Value), "******");
        QCOMPARE(node->textInterface()->text(0, 6), "");
        int start = 0;
        int end = 0;
        QCOMPARE(node->textInterface()->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
                 "");
        QCOMPARE(node->textInterface()->textAfterOffset(0, QAccessible::CharBoundary, &start, &end),
                 "");

        // What an input method asks the focused field for.
        edit->selectAll();
        QCOMPARE(askAsAnInputMethod(Qt::ImSurroundingText).toString(), QString(6, bullet(edit)));
        QCOMPARE(askAsAnInputMethod(Qt::ImTextBeforeCursor).toString(), QString(6, bullet(edit)));
        QCOMPARE(askAsAnInputMethod(Qt::ImCurrentSelection).toString(), "");
        QCOMPARE(askAsAnInputMethod(Qt::ImCursorPosition).toInt(), 6);
        const auto hints = Qt::InputMethodHints(askAsAnInputMethod(Qt::ImHints).toInt());
        QVERIFY(
            hints.testFlags(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText));

        // The screen shows bullets only: two texts of one length look the same, and so do an
        // emoji and two letters.
        const auto looks = [&](const QString& text) {
            edit->setText(text);
            return edit->grab().toImage();
        };
        QCOMPARE(looks("aaaaaa"), looks("bbbbbb"));
        QCOMPARE(looks(fox), looks("ab"));
        QVERIFY(looks(fox) != looks("a"));
    }

    // Each text query of an input method, asked both ways, of a field holding "s3cret" with
    // "3cr" selected and the cursor after it: a hidden field answers with bullets or nothing.
    void hiddenTextNeverReachesInputMethods_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<Asking>("asking");
        QTest::addColumn<Qt::InputMethodQuery>("query");
        QTest::addColumn<QString>("expected");
        const QString b(1, QChar(0x25CF));
        const struct {
            const char* name;
            Qt::InputMethodQuery query;
            QString hidden;
            QString plain;
        } queries[] = {
            {"surrounding text", Qt::ImSurroundingText, b.repeated(6), "s3cret"},
            {"text before the cursor", Qt::ImTextBeforeCursor, b.repeated(4), "s3cr"},
            {"text after the cursor", Qt::ImTextAfterCursor, b.repeated(2), "et"},
            {"current selection", Qt::ImCurrentSelection, "", "3cr"},
        };
        for (const auto& q : queries) {
            for (const auto& [asking, how] :
                 {std::pair(Asking::ByEvent, "by event"),
                  std::pair(Asking::ByQueryFocusObject, "by queryFocusObject")}) {
                QTest::addRow("hidden, %s, %s", q.name, how)
                    << true << asking << q.query << q.hidden;
                QTest::addRow("plain, %s, %s", q.name, how)
                    << false << asking << q.query << q.plain;
            }
        }
    }

    void hiddenTextNeverReachesInputMethods() {
        QFETCH(bool, hidden);
        QFETCH(Asking, asking);
        QFETCH(Qt::InputMethodQuery, query);
        Window w(hidden);
        QVERIFY(w.active);
        QCOMPARE(QGuiApplication::focusObject(), w.edit);
        w.edit->setText("s3cret");
        w.edit->setSelection(1, 3);
        QTEST(ask(asking, query).toString(), "expected");
    }

    // Every single query Qt has, and all at once, asked both ways: no answer of a hidden field
    // carries its text, while positions and hints still come through.
    void hiddenFieldAnswersNoQueryWithItsText_data() {
        QTest::addColumn<Asking>("asking");
        QTest::newRow("by event") << Asking::ByEvent;
        QTest::newRow("by queryFocusObject") << Asking::ByQueryFocusObject;
    }

    void hiddenFieldAnswersNoQueryWithItsText() {
        QFETCH(Asking, asking);
        Window w(true);
        QVERIFY(w.active);
        w.edit->setText("s3cret");
        w.edit->setSelection(1, 3);
        for (int bit = 0; bit < 32; ++bit) {
            const auto query = Qt::InputMethodQuery(1u << bit);
            const QVariant answer = ask(asking, query);
            if (answer.metaType() == QMetaType::fromType<QString>()) {
                const QString text = answer.toString();
                QVERIFY2(text.count(bullet(w.edit)) == text.size(),
                         qPrintable(QStringLiteral("query %1: %2").arg(bit).arg(text)));
            }
        }
        QInputMethodQueryEvent all(Qt::ImQueryAll);
        QCoreApplication::sendEvent(w.edit, &all);
        QCOMPARE(all.value(Qt::ImSurroundingText).toString(), QString(6, bullet(w.edit)));
        QCOMPARE(all.value(Qt::ImCurrentSelection).toString(), "");
        QCOMPARE(ask(asking, Qt::ImCursorPosition).toInt(), 4);
        QCOMPARE(ask(asking, Qt::ImAnchorPosition).toInt(), 1);
        QVERIFY(ask(asking, Qt::ImCursorRectangle).toRect().isValid());
        const auto hints = Qt::InputMethodHints(ask(asking, Qt::ImHints).toInt());
        QVERIFY(hints.testFlags(Qt::ImhHiddenText | Qt::ImhSensitiveData));
    }

    // What the field's accessibility notices carry on to a screen reader.
    void hiddenTextNeverReachesScreenReaderNotices_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        const QString b(1, QChar(0x25CF));
        QTest::newRow("typed into a hidden field")
            << true << int(QAccessible::TextInserted) << "" << b.repeated(8);
        QTest::newRow("removed from a hidden field")
            << true << int(QAccessible::TextRemoved) << b.repeated(8) << "";
        QTest::newRow("replaced in a hidden field")
            << true << int(QAccessible::TextUpdated) << b.repeated(8) << b.repeated(3);
        QTest::newRow("typed into a plain field") << false << int(QAccessible::TextInserted) << ""
                                                  << "s3cret" + fox;
        QTest::newRow("replaced in a plain field")
            << false << int(QAccessible::TextUpdated) << "s3cret" + fox << "new";
    }

    void hiddenTextNeverReachesScreenReaderNotices() {
        QFETCH(bool, hidden);
        QFETCH(int, kind);
        Window w(hidden);
        QCOMPARE(bullet(w.edit), QChar(0x25CF));
        const QString secret = "s3cret" + fox;
        std::unique_ptr<QAccessibleEvent> notice;
        switch (kind) {
        case QAccessible::TextInserted:
            notice = std::make_unique<QAccessibleTextInsertEvent>(w.edit, 0, secret);
            break;
        case QAccessible::TextRemoved:
            notice = std::make_unique<QAccessibleTextRemoveEvent>(w.edit, 0, secret);
            break;
        default:
            notice = std::make_unique<QAccessibleTextUpdateEvent>(w.edit, 0, secret, "new");
            break;
        }
        // The handler the fields installed, as QAccessible calls it while a screen reader
        // listens.
        const QAccessible::UpdateHandler fields = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(fields);
        QVERIFY(fields != &recordNotice);
        notices.clear();
        fields(notice.get());
        QCOMPARE(notices.size(), 1);
        QTEST(notices[0].first, "removed");
        QTEST(notices[0].second, "inserted");
    }

    void accessibleTextWorksOnTheWholeText() {
        Window w(false);
        QLineEdit* edit = w.edit;
        edit->setText("foo bar " + QString(100'000, 'w'));
        edit->setCursorPosition(5);

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Name), "Email Address");
        QCOMPARE(node->text(QAccessible::Description), "Hint: patches@example.com");
        QCOMPARE(node->text(QAccessible::Value), edit->text());
        QVERIFY(node->state().focusable && node->state().focused && node->state().editable);

        QAccessibleTextInterface* text = node->textInterface();
        QCOMPARE(text->characterCount(), edit->text().size());
        QCOMPARE(text->cursorPosition(), 5);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "bar");
        QCOMPARE(std::pair(start, end), std::pair(4, 7));
        QCOMPARE(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end), " ");
        QVERIFY(!text->characterRect(5).isEmpty());

        node->editableTextInterface()->insertText(0, ">");
        QVERIFY(edit->text().startsWith(">foo bar w"));
        QCOMPARE(w.state.text, edit->text());
    }

    // A focused field draws its cursor steadily and repaints only for what changes it: nothing
    // between keys (several of Qt's default blink periods), one repaint or more for a key.
    // Heavy text: 100,000 combining marks on one letter.
    void aFocusedFieldRepaintsOnlyWhenItChanges_data() {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("plain") << false;
        QTest::newRow("hidden") << true;
    }

    void aFocusedFieldRepaintsOnlyWhenItChanges() {
        QFETCH(bool, hidden);
        Window w(hidden);
        QVERIFY(w.active);
        w.edit->setText("e" + QString(100'000, QChar(0x0301)));
        QCoreApplication::processEvents();
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        w.edit->installEventFilter(&counter);
        QTest::qWait(1600);
        QCOMPARE(counter.paints, 0);
        play(w.edit, {"'x"});
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(w.edit->text().size(), 100'002);

        // The cursor is there, steady, and goes with the focus.
        const QRect cursor = w.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QImage focused = w.edit->grab(cursor.adjusted(-2, 0, 2, 0)).toImage();
        w.elsewhere->setFocus();
        const QImage unfocused = w.edit->grab(cursor.adjusted(-2, 0, 2, 0)).toImage();
        QVERIFY(focused != unfocused);
    }

    // No length limit: whatever is pasted stays whole, typing goes on at both ends, and a field
    // made again from its screen's state shows exactly the same text.
    void hugePastesKeepEveryCharacter_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QByteArray>("clip");
        QByteArray words;
        while (words.size() < (1 << 20))
            words += "pass word ";
        QTest::newRow("1 MB of words") << false << words;
        QTest::newRow("1 MB of words, hidden") << true << words;
        QTest::newRow("a 200,000-character word") << false << QByteArray(200'000, 'w');
        QTest::newRow("right to left")
            << false << QByteArray("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d ").repeated(40'000);
        QTest::newRow("100,000 combining marks on one letter")
            << false << "e" + QByteArray("\xcc\x81").repeated(100'000);
        QTest::newRow("control characters") << false << QByteArray("\x01\t\r\n\x7f\x1b\x0b|");
        QTest::newRow("NUL") << true << QByteArray("a\0b\0\0", 5);
        QTest::newRow("invalid UTF-8") << false << QByteArray("\xff\xfe\xc0\x80\xed\xa0\x80\xc3");
    }

    void hugePastesKeepEveryCharacter() {
        QFETCH(bool, hidden);
        QFETCH(QByteArray, clip);
        Window w(hidden);
        QVERIFY(w.active);
        QCOMPARE(w.edit->maxLength(), std::numeric_limits<int>::max());
        play(w.edit, {"'a", "'b", "Left"});
        paste(w.edit, clip);
        play(w.edit, {"End", "'x", "Home", "'y"});
        const QString expected = "ya" + QString::fromUtf8(clip) + "bx";
        QVERIFY(w.edit->text() == expected);
        QCOMPARE(w.edit->cursorPosition(), 1);
        QVERIFY(!w.edit->grab().isNull());

        w.rebuild(hidden);
        QVERIFY(w.edit->text() == expected);
        QCOMPARE(w.edit->displayText().size(), expected.size());
    }
};

QTEST_MAIN(TextFieldTest)
#include "text_field_test.moc"
