// A text measures its height once per width and answers the same from then on, until something
// that moves its lines changes: its words, its font, its margins, its wrapping or the texts it
// keeps room for. After each, a text asked before the change answers as one made after it.
#include "ui/widgets/text.h"

#include <QTest>

#include <functional>
#include <memory>

using Change = std::function<void(ui::Text&)>;
Q_DECLARE_METATYPE(Change)

namespace {

// Wide enough for a few words on a line: the text below wraps over several.
constexpr int width = 120;

std::unique_ptr<ui::Text> wrappedText() {
    auto text =
        std::make_unique<ui::Text>("A few words that wrap over lines", ui::TextStyle{.pixels = 14});
    text->setWordWrap(true);
    return text;
}

} // namespace

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void heightFollowsChanges_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("words") << Change(
            [](ui::Text& t) { t.setText(QString("many more words ").repeated(8)); });
        QTest::newRow("font") << Change([](ui::Text& t) {
            QFont font = t.font();
            font.setPixelSize(30);
            t.setFont(font);
        });
        QTest::newRow("contents margins")
            << Change([](ui::Text& t) { t.setContentsMargins(20, 10, 20, 30); });
        QTest::newRow("margin") << Change([](ui::Text& t) { t.setMargin(9); });
        QTest::newRow("no wrapping") << Change([](ui::Text& t) { t.setWordWrap(false); });
        QTest::newRow("room kept") << Change([](ui::Text& t) {
            t.keepRoomFor({QString("a longer text to keep room for ").repeated(6)});
        });
    }

    void heightFollowsChanges() {
        QFETCH(Change, change);
        const std::unique_ptr<ui::Text> asked = wrappedText();
        const int before = asked->heightForWidth(width);
        QCOMPARE(asked->heightForWidth(width), before);
        change(*asked);
        const std::unique_ptr<ui::Text> fresh = wrappedText();
        change(*fresh);
        QVERIFY(fresh->heightForWidth(width) != before); // the change moves the lines
        QCOMPARE(asked->heightForWidth(width), fresh->heightForWidth(width));
    }
};

QTEST_MAIN(TextTest)
#include "text_test.moc"
