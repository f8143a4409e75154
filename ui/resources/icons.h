#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace ui {

// Symbolic icons from black SVG files, drawn in whatever colour they are asked for and rendered
// from the SVG at each size and pixel ratio Qt asks for, so they stay sharp; each file is
// rendered once per colour, size and mode and kept for the life of the process. They need Qt's
// SVG icon engine (Debian package libqt6svg6), a plug-in loaded with the first icon made.
class Icons {
public:
    // A left arrow with a shaft: the standard back control.
    static QIcon backArrow(QColor color);
    // A bare left chevron: the back arrow that screens place in their own title bars.
    static QIcon chevron(QColor color);

    // The black SVG icon at path (a file or a ":/" resource), drawn in color; disabled, faded
    // to 38 % of color's opacity. A file that does not load (missing or not SVG, or Qt's SVG
    // icon engine missing) gives a warning naming it, once, and an icon that draws nothing.
    // For the GUI thread only.
    static QIcon tinted(const QString& path, QColor color);
};

} // namespace ui
