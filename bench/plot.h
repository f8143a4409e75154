#pragma once

#include <QColor>
#include <QString>

#include <vector>

// One line of points; low and high, when given (one per point), draw each point's range.
struct Series {
    QString name;
    QColor colour;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> low;
    std::vector<double> high;
};

struct Panel {
    QString title;
    QString unit;
    std::vector<Series> series;
};

// Draws each panel below the one before, against a shared x axis titled xTitle, and saves
// the image as a PNG. Returns false when the file cannot be written.
bool writePlot(const QString& file, const QString& xTitle, const std::vector<Panel>& panels);
