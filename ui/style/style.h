#pragma once

#include <QProxyStyle>

class QStyleOptionButton;

namespace ui {

// Qt's Fusion style with the looks of the toolkit's controls, in the theme's colours; anything
// that names no look in lookProperty (a plain Qt button, a menu) keeps Fusion's look in the
// theme's palette. The style alone decides when a keyboard focus ring shows: when the option has
// State_HasFocus and State_KeyboardFocusChange (which FocusRing keeps in the mode of the last
// input), never after a click. PE_FrameFocusRect, asked for round what a widget shows, is a
// reading highlight for a text Tab reaches to be read (a QLabel, a QProgressBar), drawn under
// the text, and an outline for any other widget. A text field shows its focus ring whatever
// the last input, as the caret shows the focus too.
// Every horizontal progress bar is a meter: its text as a caption, then a track of
// progressSlots slots filling the rest. Value v of minimum..maximum fills
// ceil(progressSlots * (v - minimum) / (maximum - minimum)) slots: none at the minimum, one
// from the first step above it; a busy bar (maximum == minimum) fills none. Empty slots are
// outlined, so the track's length shows at any value. The size hint is the caption with the
// narrowest track.
class Style : public QProxyStyle {
    Q_OBJECT

public:
    // An int property (a Look) of a widget drawn in one of the toolkit's looks.
    static constexpr const char* lookProperty = "look";
    // A bool property of a text button: it stands on a dark picture.
    static constexpr const char* onDarkProperty = "onDark";
    enum class Look {
        // A CE_PushButton: flat (QStyleOptionButton::Flat), a text button; else raised, on a
        // primaryFill box. The option's icon, iconSize big (empty for none), stands before the
        // text. Both keep room round the box for the ring.
        button,
        // A CC_ToolButton: a round disc with the icon in the middle.
        iconButton,
        // The CE_ShapedFrame of a QFrame: a rounded card over a soft shadow; a pill, for a
        // name; a speech bubble whose tail, pointing up, takes the frame's top bubbleTail
        // pixels.
        card,
        badge,
        bubble,
    };
    static constexpr int bubbleTail = 9;

    // Gives widget the look (sets its lookProperty).
    static void setLook(QWidget* widget, Look look);

    Style();

    // How many slots a progress bar's track has.
    static constexpr int progressSlots = 20;
    // The slots a track fills at value of minimum..maximum, by the rule above: 0..progressSlots,
    // a value out of the range counting as its nearer end.
    static int filledSlots(qint64 value, qint64 minimum, qint64 maximum);

    // The colour of a push button's text, and so of the glyph drawn before it.
    static QColor buttonInk(const QStyleOptionButton& option, const QWidget* widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // A push button's size: its text in the option's font, its glyph, its padding and the
    // room for the ring.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace ui
