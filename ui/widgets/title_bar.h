#pragma once

#include "ui/widgets/icon_button.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;

namespace ui {

// A screen's title bar: a bold title, an optional leading control and trailing actions,
// on the application's title-bar colour. The controls stand edgeInset from the bar's edges at
// any width; the title stands in the middle of the bar, over the page's centred column, or
// where the controls leave it too little room there, in the middle of the room between them.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    // Between a control and the bar's edge, at any width.
    static constexpr int edgeInset = 16;
    // Kept free between a control and the title, or a note on the bar.
    static constexpr int controlGap = 8;

    explicit TitleBar(const QString& title, QWidget* parent = nullptr);

    // Puts a frameless tappable chevron, named "Back" and described by description (where it
    // leads), in the leading place. A bar with its own leading control never shows the
    // standard back control.
    void setLeadingChevron(const QString& description, std::function<void()> onTap);

    // Adds a control at the trailing end, after any added before.
    void addTrailingAction(QWidget* action);

    bool wantsStandardBack() const { return leadingKind_ != Leading::own; }

    // Shows the standard back control ("Back", described by description) in the leading
    // place; the navigator calls this when a screen lies below.
    void showStandardBack(const QString& description, std::function<void()> onBack);

    // The standard back control, or nullptr when it is not shown.
    QWidget* standardBack() const {
        return leadingKind_ == Leading::standardBack ? leading_ : nullptr;
    }

    // The label showing the title (for a note that takes its place, and for tests).
    QLabel* titleLabel() const { return title_; }

    // The control in the leading place (a chevron or the standard back), or nullptr.
    QWidget* leadingControl() const { return leadingKind_ != Leading::none ? leading_ : nullptr; }

    // The part of the bar, in its own coordinates, between its leading and its trailing
    // controls with controlGap kept from each (from edgeInset where there is none): the
    // room a title or a note may take. Empty when the controls leave none.
    QRect freeArea() const;

    // How much of the title shows, from 0 (none: a note has taken its place) to 1 (all, as
    // it starts). Only the title's ink changes: it stays in place and readable to screen
    // readers.
    void setTitleOpacity(qreal opacity);

signals:
    // The controls and the title have taken their places (after a resize or a control came).
    void arranged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Leading { none, own, standardBack };
    void setLeading(Leading kind, const QIcon& icon, const QString& description,
                    std::function<void()> onTap);
    void placeTitle();

    QHBoxLayout* layout_;
    QLabel* title_;
    IconButton* leading_;
    Leading leadingKind_ = Leading::none;
    std::function<void()> onLeading_;
    int titleAlpha_ = -1; // set by the constructor
};

} // namespace ui
