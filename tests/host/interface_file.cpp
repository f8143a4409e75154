/*
 * Builds small interface files as text and puts them on disk for the loading tests.
 */
#include "tests/host/interface_file.h"

#include <QFile>

namespace interface_file {

QString document(const QString& windowClass, const QRect& frame, const QString& properties) {
    // Nothing is escaped, so windowClass and properties must already be valid XML. The values go
    // in with one arg() call, which leaves a %1 inside properties alone.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>%1</class>
 <widget class="%1" name="window">
  <property name="frame" stdset="0">
   <rect><x>%2</x><y>%3</y><width>%4</width><height>%5</height></rect>
  </property>
  %6
 </widget>
</ui>
)")
        .arg(windowClass, QString::number(frame.x()), QString::number(frame.y()),
             QString::number(frame.width()), QString::number(frame.height()), properties);
}

QString write(const QString& dir, const QString& name, const QByteArray& text) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    // A short write counts as failure too, and qFatal() ends the test program, so callers need no
    // check.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    }
    return path;
}

} // namespace interface_file

void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
        << rect.height() << ")";
}
