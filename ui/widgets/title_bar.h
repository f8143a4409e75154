#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;

namespace ui {

// A screen's title bar: a bold title, an optional leading control and trailing actions,
// on the application's title-bar colour. In a window wider than a page's column, the controls
// line up with the column's edges.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    // Between the bar's items: its title starts this far after the leading control.
    static constexpr int spacing = 4;

    explicit TitleBar(const QString& title, QWidget* parent = nullptr);

    // Puts a frameless tappable chevron, named "Back" and described by description (where it
    // leads), in the leading place. A bar with its own leading control never shows the
    // standard back control.
    void setLeadingChevron(const QString& description, std::function<void()> onTap);

    // Adds a control at the trailing end, after any added before.
    void addTrailingAction(QWidget* action);

    bool wantsStandardBack() const { return !hasOwnLeading_; }

    // Shows the standard back control ("Back", described by description) in the leading
    // place; the navigator calls this when a screen lies below.
    void showStandardBack(const QString& description, std::function<void()> onBack);

    // The standard back control, or nullptr when it is not shown.
    QWidget* standardBack() const { return standardBack_; }

    QString title() const;

    // The control in the leading place (a chevron or the standard back), or nullptr.
    QWidget* leadingControl() const { return leading_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeLeadingButton(const QIcon& icon, const QString& description,
                               std::function<void()> onTap);

    QHBoxLayout* layout_;
    QLabel* title_;
    QWidget* standardBack_ = nullptr;
    QWidget* leading_ = nullptr;
    bool hasOwnLeading_ = false;
};

} // namespace ui
