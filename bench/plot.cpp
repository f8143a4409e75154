/*
 * Renders panels of line series into an off-screen image and saves it. For each panel, writePlot
 * first finds the largest x and y, then derives a data-to-pixel mapping from them, and draws
 * titles, grid and tick labels before the series so that the data lies on top. Both axes start at
 * zero, and tickStep spaces their labels.
 */
#include "bench/plot.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The largest of 1, 2 or 5 times a power of ten that fits four times into range.
double tickStep(double range) {
    // Range must be above zero for the logarithm. For 90, raw is 22.5 and magnitude 10: 50 is too
    // large, 20 fits, so the ticks fall at 0, 20, 40, 60 and 80.
    const double raw = range / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {5.0, 2.0, 1.0})
        if (m * magnitude <= raw)
            return m * magnitude;
    return magnitude;
}

} // namespace

bool writePlot(const QString& file, const QString& xTitle, const std::vector<Panel>& panels) {
    const int width = 900;
    const int panelHeight = 300;
    // The extra 40 pixels hold the last panel's x title, which reaches 304 pixels below that
    // panel's start, past its 300.
    QImage image(width, panelHeight * int(panels.size()) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);

    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        const QRectF area(80, 40 + panelHeight * double(i), width - 120, panelHeight - 80);
        // Starting at 1 keeps the mapping from dividing by zero when a panel has no points or only
        // x = 0.
        double xMax = 1;
        double yMax = 0;
        for (const Series& s : panel.series) {
            for (double x : s.x)
                xMax = std::max(xMax, x);
            for (double y : s.y)
                yMax = std::max(yMax, y);
            for (double y : s.high)
                yMax = std::max(yMax, y);
        }
        // Leaves a fifth of headroom: a largest value of 50 gives an axis up to 60. All-zero data
        // gets an axis up to 1.
        yMax = yMax <= 0 ? 1 : yMax * 1.2;
        // Pixel y grows downwards, so values are subtracted from the bottom edge.
        auto at = [&](double x, double y) {
            return QPointF(area.left() + area.width() * x / xMax,
                           area.bottom() - area.height() * y / yMax);
        };
        p.setPen(QColor(0x424242));
        p.drawText(QRectF(area.left(), area.top() - 30, area.width(), 24), Qt::AlignLeft,
                   panel.title + " (" + panel.unit + ")");
        const double yStep = tickStep(yMax);
        const double xStep = tickStep(xMax);
        for (double y = 0; y <= yMax; y += yStep) {
            p.setPen(QColor(0xE0E0E0));
            p.drawLine(at(0, y), at(xMax, y));
            p.setPen(QColor(0x757575));
            p.drawText(QRectF(0, at(0, y).y() - 10, area.left() - 8, 20),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'g', 3));
        }
        for (double x = 0; x <= xMax; x += xStep)
            p.drawText(QRectF(at(x, 0).x() - 40, area.bottom() + 4, 80, 20), Qt::AlignHCenter,
                       QString::number(x, 'f', 0));
        p.drawText(QRectF(area.left(), area.bottom() + 24, area.width(), 20), Qt::AlignHCenter,
                   xTitle);
        double legendY = area.top() + 4;
        for (const Series& s : panel.series) {
            p.setPen(QPen(s.colour, 1.5));
            for (std::size_t k = 0; k < s.low.size() && k < s.x.size(); ++k)
                p.drawLine(at(s.x[k], s.low[k]), at(s.x[k], s.high[k]));
            QPainterPath line;
            for (std::size_t k = 0; k < s.x.size(); ++k)
                k == 0 ? line.moveTo(at(s.x[k], s.y[k])) : line.lineTo(at(s.x[k], s.y[k]));
            p.setPen(QPen(s.colour, 2.5));
            p.drawPath(line);
            p.setBrush(s.colour);
            for (std::size_t k = 0; k < s.x.size(); ++k)
                p.drawEllipse(at(s.x[k], s.y[k]), 3, 3);
            // Without this reset, drawPath would fill the next series' line as a shape.
            p.setBrush(Qt::NoBrush);
            if (panel.series.size() > 1) {
                p.drawLine(QPointF(area.right() - 400, legendY + 8),
                           QPointF(area.right() - 376, legendY + 8));
                p.setPen(QColor(0x424242));
                p.drawText(QRectF(area.right() - 368, legendY, 368, 18), Qt::AlignLeft, s.name);
                legendY += 20;
            }
        }
    }
    p.end();
    // The suffix of file picks the image format.
    return image.save(file);
}
