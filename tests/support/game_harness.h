#pragma once

#include "app/model/shop_item.h"
#include "ui/core/engine.h"
#include "ui/core/navigator.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QAbstractButton;

// What the shop's band for an item reads and is named: its label from the costume table.
QString labelOf(ShopItem item);
inline QString labelOf(const Costume& costume) {
    return labelOf(costume.item);
}

// Decorations on for as long as it lives, held still again after it however a test ends.
struct MotionOn {
    MotionOn();
    ~MotionOn();
    MotionOn(const MotionOn&) = delete;
    MotionOn& operator=(const MotionOn&) = delete;
};

// The game running in a window of its own, as the host would run it, with the state of the
// model back at its launch values. Made inside a test function: a picture that cannot be
// loaded while the test runs fails it.
class GameHarness {
public:
    explicit GameHarness(QSize size = QSize(480, 672));
    ~GameHarness();

    ui::Navigator& navigator() const { return *ui::Navigator::current(); }
    QWidget& window() { return window_; }
    QWidget* page() const { return navigator().topPage(); }

    template <class T> T* top() const { return dynamic_cast<T*>(navigator().top()); }

    // The first visible button on the top page whose accessible name is name, or null.
    QAbstractButton* button(const QString& name) const;

    // Clicks button(name). Returns false when there is none.
    bool press(const QString& name);

    // Presses each of names in turn, each on the page the one before opened. Returns the first
    // name with no button to press, or an empty string when every press was made.
    QString follow(const QStringList& names);

    // The screen's short kind, looked up from its name(): "login", "sign-up", "pet", "tasks",
    // "shop" or "faq"; "?" for a null screen or one whose name has no kind.
    static const char* kindOf(ui::Screen* screen);

    // This process's resident memory in KiB, or -1 when it cannot be read.
    static long residentKiB();

private:
    QWidget window_;
    std::unique_ptr<ui::Engine> engine_;
};
