// What a screen reader finds on every screen: the accessibility tree from the game window
// down, as QAccessible hands it out. Every control a player can reach must say what it is
// (a role) and what it is called (a name); every picture must have a name.
#include "game_harness.h"
#include "picture.h"

#include <QAccessible>
#include <QTest>

namespace {

bool isInteractive(const QAccessibleInterface* node) {
    switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
        return true;
    default:
        return node->state().focusable;
    }
}

bool isPicture(const QAccessibleInterface* node) {
    return node->role() == QAccessible::Graphic ||
           dynamic_cast<const ui::Picture*>(node->object()) != nullptr;
}

QString describe(const QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QStringLiteral("%1 \"%2\" (role %3, %4)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : "?",
             object ? object->objectName() : QString())
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name).isEmpty() ? "no name" : "named");
}

struct Walk {
    QStringList faults;
    QStringList names; // of every interactive control and picture, in tree order
    int nodes = 0;
};

void walk(QAccessibleInterface* node, Walk& out) {
    if (node == nullptr || !node->isValid())
        return;
    ++out.nodes;
    if (!node->state().invisible) {
        const QString name = node->text(QAccessible::Name).trimmed();
        const bool interactive = isInteractive(node);
        const bool picture = isPicture(node);
        // A focusable page may be a plain client area; a control without children may not.
        const bool roleless = node->role() == QAccessible::NoRole ||
                              (node->role() == QAccessible::Client && node->childCount() == 0);
        if (interactive && (roleless || name.isEmpty()))
            out.faults << "control without a role or name: " + describe(node);
        if (picture && name.isEmpty())
            out.faults << "picture without a name: " + describe(node);
        if (interactive || picture)
            out.names << name;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), out);
}

} // namespace

class AccessibilityTreeTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlAndPictureIsNamed_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("mustFind");
        QTest::newRow("login") << QStringList{}
                               << QStringList{"Fernquill", "Email Address", "Password",
                                              "Don't have an account?", "Login"};
        QTest::newRow("sign-up") << QStringList{"Don't have an account?"}
                                 << QStringList{"Back", "Name", "Email Address", "Password",
                                                "Sign Up"};
        QTest::newRow("pet") << QStringList{"Login"}
                             << QStringList{"Back", "FAQ", "Tasks", "Shop", "Patches the fox, sad"};
        QTest::newRow("tasks") << QStringList{"Login", "Tasks"}
                               << QStringList{"Back", "Complete", "Refresh"};
        QTest::newRow("shop") << QStringList{"Login", "Shop"}
                              << QStringList{"Back", "Top Hat - Cost: 150pts",
                                             "Shoes - Cost: 500pts",
                                             "Birthday Hat - Cost: 1000pts"};
        QTest::newRow("faq") << QStringList{"Login", "FAQ"} << QStringList{"Back", "Fernquill"};
    }

    void everyControlAndPictureIsNamed() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, mustFind);
        GameHarness game;
        for (const QString& name : path)
            QVERIFY2(game.press(name), qPrintable(name));

        Walk tree;
        walk(QAccessible::queryAccessibleInterface(&game.window()), tree);
        QVERIFY2(tree.nodes > 5, "the window has no accessibility tree");
        QVERIFY2(tree.faults.isEmpty(), qPrintable(tree.faults.join('\n')));
        for (const QString& name : mustFind)
            QVERIFY2(tree.names.contains(name),
                     qPrintable(name + " not among: " + tree.names.join(", ")));
    }

    void picturesAreGraphics() {
        ui::Picture picture("assets/images/logo.png", QSize(10, 10), ui::Fit::contain, "Logo");
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&picture);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::Graphic);
        QCOMPARE(node->text(QAccessible::Name), QString("Logo"));
    }
};

QTEST_MAIN(AccessibilityTreeTest)
#include "accessibility_tree_test.moc"
