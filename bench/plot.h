#pragma once

#include <QString>

#include <vector>

struct Series {
    QString title;
    QString unit;
    std::vector<double> x;
    std::vector<double> y;
};

// Draws each series in a panel of its own, one above the other, against a shared x axis
// titled xTitle, and saves the image as a PNG. Returns false when the file cannot be written.
bool writePlot(const QString& file, const QString& xTitle, const std::vector<Series>& panels);
