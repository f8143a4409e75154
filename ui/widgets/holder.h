#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Holds one content widget at the holder's width and at least the height the content needs at
// that width, and places it: at the top, or in the middle of the spare height of a taller
// holder. Whatever hangs below the holder is cut off instead of growing the window or squeezing
// the content.
class Holder : public QWidget {
    Q_OBJECT

public:
    // How much of the content's height the holder asks of whatever holds it.
    enum class Claim {
        nothing,  // no height at all: the content is cut off at the holder's bottom edge
        lastItem, // down to the end of the last item of the content's layout: the layout's
                  // bottom margin may be cut off, no item is
        all,      // the whole height the content needs, margins included
    };

    // Claims nothing and asks for the content's minimum width.
    explicit Holder(QWidget* content, QWidget* parent = nullptr);
    // Claims claim (all or lastItem) of the height and no width: a content wider than the holder is
    // laid out at the holder's width.
    Holder(QWidget* content, Claim claim, QWidget* parent = nullptr);

    // In a holder taller than its content, the content stands in the middle of the spare
    // height when centred, at the top otherwise (as it starts).
    void setCentred(bool centred);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    // What the holder claims at width w (see Claim); 0 for Claim::nothing.
    int heightForWidth(int w) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The height the content needs at width w, margins included.
    int needed(int w) const;
    void place();

    QPointer<QWidget> content_;
    Claim claim_ = Claim::nothing;
    bool centred_ = false;
};

} // namespace ui
