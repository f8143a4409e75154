// Bad input in every text field: huge text, control characters, NUL, invalid UTF-8 from the
// clipboard, right-to-left text, emoji and a very long word. The field must keep exactly what
// it was given, print none of it, and go away with its screen.
#include "app/model/data.h"
#include "app/screens/sign_up.h"
#include "tests/support/game_harness.h"
#include "tests/support/output_capture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QStyle>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// A run of text that appears nowhere else, so output can be searched for it.
const QString marker = QStringLiteral("Zq9xMarker");

struct BadInput {
    QByteArray pasted; // handed to the clipboard as text/plain, then Ctrl+V
    QStringList keys;  // then one key event per entry, with that entry as its text
};

BadInput megabyte() {
    QByteArray text;
    text.reserve(1 << 20);
    while (text.size() < (1 << 20))
        text += "pass word " + marker.toUtf8() + ' ';
    text.truncate(1 << 20);
    return {text, {}};
}

QStringList eachChar(const QString& text) {
    QStringList keys;
    for (QChar c : text)
        keys << QString(c);
    return keys;
}

QList<QLineEdit*> fields(QWidget* page) {
    return page->findChildren<QLineEdit*>();
}

// Types each key into edit as a separate key event, repainting after each.
void typeKeys(QLineEdit* edit, const QStringList& keys) {
    for (const QString& key : keys) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

void paste(QLineEdit* edit, const QByteArray& bytes) {
    auto* mime = new QMimeData;
    mime->setData("text/plain", bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(BadInput)

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldTakesBadInput_data() {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<int>("field");
        QTest::addColumn<BadInput>("input");

        const QList<std::pair<const char*, BadInput>> inputs = {
            {"1 MB", megabyte()},
            {"control characters",
             {QByteArray("\x01\x02\x07\x08\x0b\x0c\x1b\x7f\t\r\n\x1f") + marker.toUtf8(),
              {marker}}},
            {"NUL", {QByteArray("a\0b\0\0", 5) + marker.toUtf8(), {marker}}},
            {"invalid UTF-8",
             {QByteArray("\xff\xfe\xc0\x80\xed\xa0\x80\xf8\x88\x80\x80\x80\xc3") + marker.toUtf8(),
              {marker}}},
            {"right to left",
             {QByteArray("\xe2\x80\xae") + marker.toUtf8(),
              eachChar(QString::fromUtf8("\u202bمرحبا שלום ") + marker)}},
            {"emoji",
             {QByteArray("\xf0\x9f\xa6\x8a\xe2\x80\x8d\xf0\x9f\x8e\xa9"),
              QStringList{QString::fromUtf8("\U0001F98A"), QString::fromUtf8("\U0001F3A9"),
                          QString::fromUtf8("\U0001F469\u200D\U0001F467"),
                          QString::fromUtf8("\U0001F1EB\U0001F1F7")} +
                  eachChar(marker)}},
            {"long word", {QByteArray(200'000, 'w'), eachChar(marker)}},
        };
        const QList<std::tuple<const char*, bool, int>> places = {{"login email", false, 0},
                                                                  {"login password", false, 1},
                                                                  {"sign-up name", true, 0},
                                                                  {"sign-up email", true, 1},
                                                                  {"sign-up password", true, 2}};
        for (const auto& [place, signUp, field] : places)
            for (const auto& [name, input] : inputs)
                QTest::addRow("%s, %s", place, name) << signUp << field << input;
    }

    void everyFieldTakesBadInput() {
        QFETCH(bool, signUp);
        QFETCH(int, field);
        QFETCH(BadInput, input);
        const QString expected = QString::fromUtf8(input.pasted) + input.keys.join(QString());

        GameHarness game;
        if (signUp)
            QVERIFY(game.press("Don't have an account?"));
        QList<QLineEdit*> edits = fields(game.page());
        QCOMPARE(edits.size(), signUp ? 3 : 2);
        QLineEdit* edit = edits[field];
        const bool hidden = edit->echoMode() == QLineEdit::Password;

        QByteArray output;
        {
            OutputCapture capture;
            edit->setFocus();
            paste(edit, input.pasted);
            typeKeys(edit, input.keys);
            // Keys typed into the full field.
            typeKeys(edit, eachChar(QStringLiteral("abcdefghij")));

            QCOMPARE(edit->text().size(), expected.size() + 10);
            QVERIFY(edit->text() == expected + "abcdefghij");
            if (hidden) {
                const QChar bullet(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
                QVERIFY(!edit->displayText().contains(marker));
                QVERIFY(edit->displayText().count(bullet) == edit->displayText().size());
            }

            // The text outlives the field's widgets while its screen is covered.
            QPointer<QLineEdit> covered = edit;
            QVERIFY(game.press(signUp ? "Sign Up" : "Login"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(covered.isNull());
            QVERIFY(game.press("Back"));
            QVERIFY(fields(game.page())[field]->text() == expected + "abcdefghij");
            output = capture.text();
        }
        QVERIFY2(!output.contains(marker.toUtf8()), "the typed text was written out");
        QVERIFY(!output.contains(input.pasted.left(32)));

        if (!signUp)
            return;
        // Closing the sign-up screen frees its fields and the screen that held their text.
        auto* screen = game.top<SignupPage>();
        QVERIFY(screen);
        QList<QPointer<QLineEdit>> guards;
        for (QLineEdit* e : fields(game.page()))
            guards << e;
        QVERIFY(game.press("Back"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(game.navigator().depth(), 1u);
        for (const QPointer<QLineEdit>& guard : guards)
            QVERIFY(guard.isNull());
#if defined(__SANITIZE_ADDRESS__)
        QVERIFY2(__asan_address_is_poisoned(screen), "the sign-up screen was not freed");
#endif
        QVERIFY(game.press("Don't have an account?"));
        for (QLineEdit* e : fields(game.page()))
            QVERIFY(e->text().isEmpty());
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
