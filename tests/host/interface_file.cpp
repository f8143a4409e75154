#include "interface_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace interface_file {

QString document(const QString& windowClass, const QRect& frame, const QString& properties) {
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>%1</class>
 <widget class="%1" name="window">
  <property name="geometry">
   <rect><x>%2</x><y>%3</y><width>%4</width><height>%5</height></rect>
  </property>
  %6
 </widget>
</ui>
)")
        .arg(windowClass)
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(properties);
}

QString write(const QString& dir, const QString& name, const QByteArray& text) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    }
    return path;
}

QRect frameIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(file.errorString()));
    }
    QXmlStreamReader xml(&file);
    // The first <rect> belongs to the top-level widget's geometry.
    bool inRect = false;
    QRect rect;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("rect")) {
            inRect = true;
        } else if (xml.isStartElement() && inRect) {
            const QString name = xml.name().toString();
            const int value = xml.readElementText().toInt();
            if (name == QLatin1String("x")) {
                rect.moveLeft(value);
            } else if (name == QLatin1String("y")) {
                rect.moveTop(value);
            } else if (name == QLatin1String("width")) {
                rect.setWidth(value);
            } else if (name == QLatin1String("height")) {
                rect.setHeight(value);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("rect")) {
            return rect;
        }
    }
    qFatal("no frame in %s", qPrintable(path));
}

} // namespace interface_file

void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
        << rect.height() << ")";
}
