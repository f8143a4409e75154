// The single-line editor on its own: keys, undo, the clipboard, hidden text, input methods,
// accessibility, the mouse and text far longer than the field.
#include "line_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

// Positions and lengths in these tests count UTF-16 units: the fox takes 2, the ZWJ family 2 + 1 +
// 2 = 5, the accented e 2, the flag 4 and the Hebrew word 4.
const QString fox = QString::fromUtf8("\U0001F98A");
const QString family = QString::fromUtf8("\U0001F469\u200D\U0001F467");
const QString eAcute = QString::fromUtf8("e\u0301");
const QString flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");
const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD");

// Plays steps on edit: "'text" sends one key event carrying text, anything else is a key
// sequence such as "Ctrl+Shift+Left".
void play(ui::LineEdit& edit, const QStringList& steps) {
    for (const QString& step : steps) {
        // The rest of the step goes out as one key event, so a five-unit emoji arrives at once.
        // Qt::Key_unknown leaves the editor nothing but the text to act on.
        if (step.startsWith(u'\''))
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, step.mid(1), Qt::NoModifier);
        else
            QTest::keySequence(&edit, QKeySequence(step));
    }
}

// Puts undecoded bytes on the clipboard, so NULs and broken UTF-8 get as far as the paste;
// QClipboard::setText would take a decoded string. The clipboard owns mime afterwards, so it is
// not deleted here.
void paste(ui::LineEdit& edit, const QByteArray& bytes) {
    auto* mime = new QMimeData;
    mime->setData("text/plain", bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    play(edit, {"Ctrl+V"});
}

// An editor with the focus in a shown, active window.
struct Window {
    // Declared before edit, whose initializer needs it as parent. It owns the editor and deletes
    // it with itself.
    QWidget window;
    ui::LineEdit* edit = new ui::LineEdit(&window);

    Window() {
        window.resize(340, 80);
        edit->setGeometry(10, 10, 320, edit->sizeHint().height());
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        // Records the outcome without failing, so a test that depends on focus has to check active
        // itself.
        active = QTest::qWaitForWindowActive(&window) && edit->hasFocus();
    }

    bool active = false;
};

// Counts the pixels of area with a gray value below 100. QRect's right and bottom are still inside
// it, hence <=. The area must lie within the image, as QImage::pixel gives nothing usable outside.
int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

} // namespace

class LineEditTest : public QObject {
    Q_OBJECT

private slots:
    // Each row plays steps on before, then gives the expected text, cursor and selection. An empty
    // last column asserts that nothing stays selected.
    void keys_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        QTest::addColumn<QString>("selected");

        // The words start at 0, 4 and 9, with two spaces before the last. Word steps stop at word
        // starts, so two from 0 end at 9. Deleting a word back from 9, or forward from 4, takes
        // "bar" with both spaces and leaves the cursor at 4.
        const QString words = "foo bar  baz";
        QTest::newRow("typing") << "" << 0 << QStringList{"'a", "'b", "' "} << "ab " << 3 << "";
        // The cursor at 3 is just past the fox, which fills units 1 and 2. One key must remove
        // both, or half a pair would stay.
        QTest::newRow("backspace over a surrogate pair")
            << "a" + fox + "b" << 3 << QStringList{"Backspace"} << "ab" << 1 << "";
        QTest::newRow("delete over a surrogate pair")
            << "a" + fox + "b" << 1 << QStringList{"Del"} << "ab" << 1 << "";
        QTest::newRow("backspace over a ZWJ sequence")
            << "x" + family << 6 << QStringList{"Backspace"} << "x" << 1 << "";
        QTest::newRow("delete over a ZWJ sequence")
            << family + "x" << 0 << QStringList{"Del"} << "x" << 0 << "";
        QTest::newRow("backspace over a combining mark")
            << "x" + eAcute << 3 << QStringList{"Backspace"} << "x" << 1 << "";
        QTest::newRow("right over a combining mark")
            << eAcute + "x" << 0 << QStringList{"Right"} << eAcute + "x" << 2 << "";
        // Four regional indicators in a row must be paired from the start: Left from 8 goes to 4,
        // between the flags, not to 6 inside the second.
        QTest::newRow("left over a flag")
            << flag + flag << 8 << QStringList{"Left"} << flag + flag << 4 << "";
        QTest::newRow("words forward")
            << words << 0 << QStringList{"Ctrl+Right", "Ctrl+Right"} << words << 9 << "";
        QTest::newRow("words back over punctuation")
            << "foo, bar" << 8 << QStringList{"Ctrl+Left", "Ctrl+Left"} << "foo, bar" << 3 << "";
        QTest::newRow("ctrl+backspace")
            << words << 9 << QStringList{"Ctrl+Backspace"} << "foo baz" << 4 << "";
        QTest::newRow("ctrl+delete")
            << words << 4 << QStringList{"Ctrl+Del"} << "foo baz" << 4 << "";
        QTest::newRow("shift selection, then typing replaces it")
            << "abcd" << 4 << QStringList{"Shift+Left", "Shift+Left", "'X"} << "abX" << 3 << "";
        QTest::newRow("shift+home")
            << "abc def" << 5 << QStringList{"Shift+Home"} << "abc def" << 0 << "abc d";
        QTest::newRow("ctrl+shift+right")
            << "abc def" << 0 << QStringList{"Ctrl+Shift+Right"} << "abc def" << 4 << "abc ";
        QTest::newRow("home and end")
            << "abc" << 1 << QStringList{"Home", "'x", "End", "'y"} << "xabcy" << 5 << "";
        QTest::newRow("select all, backspace")
            << "abc" << 1 << QStringList{"Ctrl+A", "Backspace"} << "" << 0 << "";
        // Two Shift+Left put the cursor at 4 with "ef" selected. A plain Left then drops the
        // selection and stays at 4 instead of moving on to 3.
        QTest::newRow("left ends a selection at its start")
            << "abcdef" << 6 << QStringList{"Shift+Left", "Shift+Left", "Left"} << "abcdef" << 4
            << "";
        // Control characters arriving as key text are dropped, although a paste keeps them, as
        // pasteKeepsEveryCharacter checks.
        QTest::newRow("control characters and ctrl+letters type nothing")
            << "ab" << 2 << QStringList{"'\x01", "'\x1b", "'\t", "'\r", "Ctrl+Q"} << "ab" << 2
            << "";
        QTest::newRow("format characters type")
            << "" << 0 << QStringList{QString::fromUtf8("'\u200D"), QString::fromUtf8("'\u202B")}
            << QString::fromUtf8("\u200D\u202B") << 2 << "";
        QTest::newRow("emoji key") << "" << 0 << QStringList{"'" + family} << family << 5 << "";
        // Position 4 is the logical end, drawn at the left edge. Right moves the cursor visually,
        // so two presses lower the position from 4 to 2.
        QTest::newRow("right moves back in right-to-left text")
            << hebrew << 4 << QStringList{"Right", "Right"} << hebrew << 2 << "";
    }

    void keys() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QStringList, steps);
        Window w;
        // setText leaves the cursor at the end, so the row's position has to be set after it.
        w.edit->setText(before);
        w.edit->setCursorPosition(cursor);
        play(*w.edit, steps);
        QTEST(w.edit->text(), "after");
        QTEST(w.edit->cursorPosition(), "cursorAfter");
        QTEST(w.edit->selectedText(), "selected");
    }

    void undoAndRedoWalkEveryStep() {
        Window w;
        ui::LineEdit& edit = *w.edit;
        // One entry per undo step, six in the end. A run of typing is one step, a cursor move
        // starts another, two Backspaces in a row share one, and a paste or a replaced selection
        // takes one each.
        QStringList states{""};
        play(edit, {"'a", "'b", "'c"});
        states << "abc";
        play(edit, {"Left", "'X"});
        states << "abXc";
        play(edit, {"End", "Backspace", "Backspace"});
        states << "ab";
        paste(edit, "12");
        states << "ab12";
        play(edit, {"Ctrl+A", "'z"});
        states << "z";
        QCOMPARE(edit.text(), states.last());

        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            play(edit, {"Ctrl+Z"});
            QCOMPARE(edit.text(), states[i]);
            // Undoing the X puts the cursor back at 2, where it was typed, not at the end.
            if (states[i] == "abc")
                QCOMPARE(edit.cursorPosition(), 2);
        }
        QVERIFY(!edit.isUndoAvailable());
        for (qsizetype i = 1; i < states.size(); ++i) {
            play(edit, {"Ctrl+Shift+Z"});
            QCOMPARE(edit.text(), states[i]);
        }
        QVERIFY(!edit.isRedoAvailable());

        // The undo makes a redo available; typing q must then discard it. Setting the text from
        // code clears the undo history too.
        play(edit, {"Ctrl+Z", "'q"});
        QVERIFY(!edit.isRedoAvailable());
        edit.setText("fresh");
        QVERIFY(!edit.isUndoAvailable());
    }

    void pasteKeepsEveryCharacter_data() {
        QTest::addColumn<QByteArray>("clip");
        QTest::newRow("control characters") << QByteArray("\x01\t\r\n\x7f\x1b\x0b|");
        // The length is given because a QByteArray built from the literal alone would end at the
        // first NUL, after "a".
        QTest::newRow("NUL") << QByteArray("a\0b\0\0", 5);
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\xc0\x80\xed\xa0\x80\xc3");
    }

    void pasteKeepsEveryCharacter() {
        QFETCH(QByteArray, clip);
        Window w;
        w.edit->setText("ab");
        w.edit->setCursorPosition(1);
        paste(*w.edit, clip);
        // The expected text is whatever QString::fromUtf8 makes of the same bytes, replacement
        // characters included. The second paste takes the path that replaces a selection.
        QCOMPARE(w.edit->text(), "a" + QString::fromUtf8(clip) + "b");
        w.edit->selectAll();
        paste(*w.edit, clip);
        QCOMPARE(w.edit->text(), QString::fromUtf8(clip));
        QVERIFY(!w.edit->grab().isNull());
    }

    // Setting the same text twice signals once. The typed d, the Backspace and the undo add one of
    // each signal, giving 1 + 3 and 3; the last value is "abcd" because the undo brings the d
    // back.
    void textChangedOnEveryChangeTextEditedOnlyForTheUser() {
        Window w;
        QSignalSpy changed(w.edit, &ui::LineEdit::textChanged);
        QSignalSpy edited(w.edit, &ui::LineEdit::textEdited);
        w.edit->setText("abc");
        w.edit->setText("abc");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(edited.size(), 0);
        play(*w.edit, {"'d", "Backspace", "Ctrl+Z"});
        QCOMPARE(changed.size(), 4);
        QCOMPARE(edited.size(), 3);
        QCOMPARE(changed.last().at(0).toString(), "abcd");
    }

    void enterIsLeftToTheParent() {
        Window w;
        w.edit->setText("abc");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Sent by hand so the accepted flag can be read afterwards. Qt delivers key events as
            // accepted, so the editor must ignore it; the plain parent widget then ignores it too,
            // which leaves the flag clear.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, "\r");
            QApplication::sendEvent(w.edit, &press);
            QVERIFY(!press.isAccepted());
        }
        QCOMPARE(w.edit->text(), "abc");
    }

    void hiddenTextIsNeverShownCopiedOrExposed() {
        Window w;
        ui::LineEdit& edit = *w.edit;
        edit.setEchoMode(ui::LineEdit::Password);
        // Eight UTF-16 units, as the fox takes two. Bullets are counted per unit, so eight are
        // shown.
        const QString secret = "s3cret" + fox;
        play(edit, {"'s", "'3", "'c", "'r", "'e", "'t", "'" + fox, "'x", "Backspace"});
        QCOMPARE(edit.text(), secret);
        const QChar bullet(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
        QCOMPARE(edit.displayText(), QString(secret.size(), bullet));

        // Copy or cut would overwrite this value. Cut must also leave the text, or it would delete
        // what it refused to copy.
        QGuiApplication::clipboard()->setText("sentinel");
        play(edit, {"Ctrl+A", "Ctrl+C", "Ctrl+X"});
        QCOMPARE(QGuiApplication::clipboard()->text(), "sentinel");
        QCOMPARE(edit.text(), secret);

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QVERIFY(node->state().passwordEdit);
        QCOMPARE(node->text(QAccessible::Value), QString(secret.size(), bullet));
        QCOMPARE(node->textInterface()->text(0, int(secret.size())),
                 QString(secret.size(), bullet));
        int start = 0;
        int end = 0;
        QVERIFY(node->textInterface()
                    ->textAtOffset(1, QAccessible::WordBoundary, &start, &end)
                    .isEmpty());

        QVERIFY(!edit.inputMethodQuery(Qt::ImSurroundingText).toString().contains("s3cret"));
        const auto hints = Qt::InputMethodHints(edit.inputMethodQuery(Qt::ImHints).toInt());
        QVERIFY(
            hints.testFlags(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText));

        // Two texts of equal length must give identical images: the painting may depend on the
        // length but not on the letters.
        edit.setText("aaaaaa");
        const QImage one = edit.grab().toImage();
        edit.setText("bbbbbb");
        QCOMPARE(edit.grab().toImage(), one);
    }

    void accessibleTextWorksOnTheWholeText() {
        Window w;
        ui::LineEdit& edit = *w.edit;
        edit.setAccessibleName("Email Address");
        edit.setAccessibleDescription("ex. fox@den.example");
        edit.setText("foo bar " + QString(100'000, 'w'));
        edit.setCursorPosition(5);

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&edit);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Name), "Email Address");
        QCOMPARE(node->text(QAccessible::Description), "ex. fox@den.example");
        QCOMPARE(node->text(QAccessible::Value), edit.text());
        QVERIFY(node->state().focusable && node->state().focused && node->state().editable);

        QAccessibleTextInterface* text = node->textInterface();
        QCOMPARE(text->characterCount(), edit.text().size());
        QCOMPARE(text->cursorPosition(), 5);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "bar");
        // The range is half-open, so 7 is not part of "bar". The piece before it is the single
        // space, not "foo".
        QCOMPARE(std::pair(start, end), std::pair(4, 7));
        QCOMPARE(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end), " ");
        QVERIFY(!text->characterRect(5).isEmpty());
        QVERIFY(text->characterRect(90'000).isEmpty());

        node->editableTextInterface()->insertText(0, ">");
        QVERIFY(edit.text().startsWith(">foo bar w"));
        QVERIFY(edit.isUndoAvailable());
    }

    void inputMethodsSeeAWindowAroundTheCursor() {
        Window w;
        ui::LineEdit& edit = *w.edit;
        const QString text(100'000, 'a');
        edit.setText(text);
        edit.setCursorPosition(50'000);

        // Text still being composed is drawn but is not part of text() until it is committed.
        QInputMethodEvent compose(QString::fromUtf8("\u304B"), {});
        QApplication::sendEvent(&edit, &compose);
        QCOMPARE(edit.text(), text);
        QVERIFY(!edit.grab().isNull());

        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("\u304B"));
        QApplication::sendEvent(&edit, &commit);
        QCOMPARE(edit.text().mid(50'000, 1), QString::fromUtf8("\u304B"));
        QCOMPARE(edit.cursorPosition(), 50'001);

        // The input method gets a slice of the text. at is the cursor's offset in it, so the slice
        // starts at 50,001 - at.
        const QString around = edit.inputMethodQuery(Qt::ImSurroundingText).toString();
        const int at = edit.inputMethodQuery(Qt::ImCursorPosition).toInt();
        QVERIFY(around.size() < 1000);
        QCOMPARE(around, edit.text().mid(50'001 - at, around.size()));

        QInputMethodEvent replace;
        // Replaces one unit starting one before the cursor: the kana at 50,000 goes and X takes
        // its place, with the cursor having stood at 50,001.
        replace.setCommitString("X", -1, 1);
        QApplication::sendEvent(&edit, &replace);
        QCOMPARE(edit.text().mid(49'999, 3), "aXa");
    }

    void mousePlacesTheCursorAndSelectsWords() {
        Window w;
        ui::LineEdit& edit = *w.edit;
        edit.setText("hello world");
        const int middle = edit.height() / 2;
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 2, middle));
        QCOMPARE(edit.cursorPosition(), 11);
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(1, middle));
        QCOMPARE(edit.cursorPosition(), 0);
        QTest::mouseDClick(&edit, Qt::LeftButton, {}, edit.characterRect(7).center());
        QCOMPARE(edit.selectedText(), "world");

        QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(1, middle));
        // Character 4 is the last of "hello"; ending the drag at its right edge puts the cursor at
        // 5, so it is included.
        QTest::mouseMove(&edit, QPoint(edit.characterRect(4).right(), middle));
        QTest::mouseRelease(&edit, Qt::LeftButton, {},
                            QPoint(edit.characterRect(4).right(), middle));
        QCOMPARE(edit.selectedText(), "hello");
    }

    void longTextTypesAtBothEndsAndPaintsAroundTheCursor_data() {
        QTest::addColumn<QString>("text");
        QString words;
        while (words.size() < (1 << 20))
            words += "pass word ";
        QTest::newRow("1 MB of words") << words;
        QTest::newRow("a 200,000-character word") << QString(200'000, 'w');
        QTest::newRow("right to left")
            << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD ").repeated(40'000);
    }

    void longTextTypesAtBothEndsAndPaintsAroundTheCursor() {
        QFETCH(QString, text);
        Window w;
        QVERIFY(w.active);
        ui::LineEdit& edit = *w.edit;
        edit.setText(text);

        // The cursor rectangle is checked to lie in the editor before its pixels are read. The
        // last condition looks inside the frame and wants more dark pixels than the cursor is
        // high, which a line one pixel wide cannot give alone, so text must be painted as well.
        auto cursorIsPainted = [&] {
            const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QImage image = edit.grab().toImage();
            return edit.rect().contains(cursor) && darkPixels(image, cursor) > 0 &&
                   darkPixels(image, edit.rect().adjusted(12, 10, -12, -10)) > cursor.height();
        };
        play(edit, {"'x"});
        QVERIFY(edit.text().endsWith("x"));
        QVERIFY(cursorIsPainted());

        play(edit, {"Home", "'y"});
        QVERIFY(edit.text().startsWith("y"));
        QCOMPARE(edit.cursorPosition(), 1);
        QVERIFY(cursorIsPainted());
        QCOMPARE(edit.text().size(), text.size() + 2);
    }
};

// The Q_OBJECT class is declared in this .cpp, so its moc output has to be included after it or
// the program does not link.
QTEST_MAIN(LineEditTest)
#include "line_edit_test.moc"
