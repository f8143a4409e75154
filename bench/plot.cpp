#include "plot.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

bool writePlot(const QString& file, const QString& xTitle, const std::vector<Series>& panels) {
    const int width = 900;
    const int panelHeight = 300;
    QImage image(width, panelHeight * int(panels.size()) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);

    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Series& s = panels[i];
        const QRectF area(80, 40 + panelHeight * double(i), width - 120, panelHeight - 80);
        const double xMax = s.x.empty() ? 1 : *std::max_element(s.x.begin(), s.x.end());
        double yMax = s.y.empty() ? 1 : *std::max_element(s.y.begin(), s.y.end());
        yMax = yMax <= 0 ? 1 : yMax * 1.2;
        auto at = [&](double x, double y) {
            return QPointF(area.left() + area.width() * x / xMax,
                           area.bottom() - area.height() * y / yMax);
        };
        p.setPen(QColor(0x424242));
        p.drawText(QRectF(area.left(), area.top() - 30, area.width(), 24), Qt::AlignLeft,
                   s.title + " (" + s.unit + ")");
        p.setPen(QColor(0xBDBDBD));
        for (int tick = 0; tick <= 4; ++tick) {
            const double y = yMax * tick / 4;
            p.drawLine(at(0, y), at(xMax, y));
            p.drawText(QRectF(0, at(0, y).y() - 10, area.left() - 8, 20),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'g', 3));
        }
        for (int tick = 0; tick <= 5; ++tick) {
            const double x = xMax * tick / 5;
            p.drawText(QRectF(at(x, 0).x() - 40, area.bottom() + 4, 80, 20), Qt::AlignHCenter,
                       QString::number(x, 'f', 0));
        }
        p.drawText(QRectF(area.left(), area.bottom() + 24, area.width(), 20), Qt::AlignHCenter,
                   xTitle);
        QPainterPath line;
        for (std::size_t k = 0; k < s.x.size(); ++k)
            k == 0 ? line.moveTo(at(s.x[k], s.y[k])) : line.lineTo(at(s.x[k], s.y[k]));
        p.setPen(QPen(QColor(0x0288D1), 2.5));
        p.drawPath(line);
        p.setBrush(QColor(0x0288D1));
        for (std::size_t k = 0; k < s.x.size(); ++k)
            p.drawEllipse(at(s.x[k], s.y[k]), 3, 3);
        p.setBrush(Qt::NoBrush);
    }
    p.end();
    return image.save(file);
}
