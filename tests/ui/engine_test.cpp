// Which engine runApp() mounts into: the newest that still lives, whichever order engines end in.
#include "ui/core/engine.h"

#include <QTest>
#include <QWidget>

#include <memory>

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    // Two engines; first ends names the one that ends first (0: the older, 1: the newer).
    void currentIsTheNewestLiveEngine_data() {
        QTest::addColumn<int>("first");
        QTest::newRow("newer ends first") << 1;
        QTest::newRow("older ends first") << 0;
    }

    void currentIsTheNewestLiveEngine() {
        QFETCH(int, first);
        QWidget view;
        std::unique_ptr<ui::Engine> engines[2] = {std::make_unique<ui::Engine>(&view),
                                                  std::make_unique<ui::Engine>(&view)};
        ui::Engine* const survivor = engines[1 - first].get();
        QCOMPARE(ui::Engine::current(), engines[1].get());
        engines[first].reset();
        QCOMPARE(ui::Engine::current(), survivor);
        engines[1 - first].reset();
        QCOMPARE(ui::Engine::current(), nullptr);
    }
};

QTEST_MAIN(EngineTest)
#include "engine_test.moc"
