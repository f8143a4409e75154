#pragma once

#include <QProxyStyle>

class QStyleOptionButton;

namespace ui {

// Qt's Fusion style with the look of the toolkit's controls, all in the theme's colours. The
// toolkit's widgets name their look in lookProperty; anything else (a plain Qt button, a menu)
// keeps Fusion's look in the theme's palette. The style alone decides when a keyboard focus
// ring shows and how it looks: when the option has State_HasFocus and State_KeyboardFocusChange
// (QStyleOption::initFrom() sets the latter from the window's Qt::WA_KeyboardFocusChange, which
// FocusRing keeps in the mode of the last input), never after a click.
// - PE_FrameFocusRect, which a widget painting itself asks for with its option's rect around
//   what it shows: for a text Tab reaches to be read (a QLabel, or a QProgressBar's caption and
//   track), a reading highlight fitted to that rect, a soft fill with a two-pixel bar below
//   it (darkShade 800 on light ground; on a light ink, which stands on a dark picture, translucent
//   white and a focusOnFill bar, 3:1 or more on the night scene); for any other widget, a
//   two-pixel primaryFill outline round the rect. Drawn before the text, under it.
// - Look::button (ui::Button), a CE_PushButton: a flat one (QStyleOptionButton::Flat) is a
//   text button, its text in primaryFill on no fill, a pale tint under the pointer
//   (State_MouseOver) or with the ring, a deeper one while pressed (State_Sunken), and as ring
//   a two-pixel outline in the text's colour; with the widget's onDarkProperty set, for a dark
//   picture, its text is a pale tint and its fills translucent white. Any other is raised:
//   white text on a rounded primaryFill box, a shade lighter under the pointer and darker
//   while pressed, over a soft shadow that sinks while pressed, with a three-pixel ring in
//   focusOnFill. The option's icon, iconSize big, stands before the text, the two centred
//   together; an empty iconSize means no glyph. Both keep room round the box for the ring.
// - Look::iconButton (ui::IconButton), a CC_ToolButton: a round disc, a faint shade under the
//   pointer, a deeper one while pressed, and with the ring a pale tint in a three-pixel dark
//   blue circle; the icon in the middle.
// - Look::card, badge and bubble (ui::Card, ui::FramedBox), the CE_ShapedFrame of a QFrame:
//   see Look.
// - Text fields (every QLineEdit): a white box with rounded corners and a thin fieldFrame
//   border; while it has the focus (the caret shows it too, so whatever the last input), a
//   three-pixel dark blue ring.
// - Progress bars (horizontal): a meter: its text (when shown) as a caption on the left, in the
//   bar's window-text colour, then a track of progressSlots rounded slots filling the rest of its
//   box. Value v of minimum..maximum fills ceil(progressSlots * (v - minimum) / (maximum -
//   minimum)) slots from the left in the palette's Highlight colour: none at the minimum, one
//   from the first step above it, all once past the last progressSlots-th of the range (from
//   96 of 0..100); a busy bar (maximum == minimum) fills
//   none. An empty slot is outlined in slotEdge (3.4:1 against white) over slotFill, so the
//   track's length shows at any value. The slots, 24 px tall, share the room after the caption:
//   each a whole number of pixels from the next, from 4 px (3 px slots, 1 px gaps) up to 28 px,
//   where the track stops growing, leading-aligned; the gap is about a quarter of that. The
//   size hint is the caption with the narrowest track.
class Style : public QProxyStyle {
    Q_OBJECT

public:
    // An int property (a Look) of a widget drawn in one of the toolkit's looks.
    static constexpr const char* lookProperty = "look";
    // A bool property of a text button: it stands on a dark picture.
    static constexpr const char* onDarkProperty = "onDark";
    enum class Look {
        button,
        iconButton,
        // A cardFace box with rounded corners and a faint outline, 4 px above the frame's
        // bottom, a soft shadow below it.
        card,
        // A badgeFill pill with a thin boxEdge border, for a name.
        badge,
        // A bubbleFill speech bubble with a boxEdge border whose tail points up from its top
        // edge, near its start; the tail takes the top bubbleTail pixels of the frame.
        bubble,
    };
    static constexpr int bubbleTail = 9;

    // Gives widget the look (sets its lookProperty).
    static void setLook(QWidget* widget, Look look);

    Style();

    // How many slots a progress bar's track has.
    static constexpr int progressSlots = 20;

    // The colour of a push button's text, and so of the glyph drawn before it.
    static QColor buttonInk(const QStyleOptionButton& option, const QWidget* widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // A push button's size comes from its text in the option's font, the glyph when its
    // iconSize is not empty, the padding of its kind and the room for the ring; a progress
    // bar's from its caption and the narrowest track.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace ui
