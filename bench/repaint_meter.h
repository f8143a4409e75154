#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

// Counts what one window repaints, from the paint events of the window and of every widget in
// it: a frame is what the window paints between two of its update requests, the union of its
// paint events' regions in window coordinates. Installed on the application, so it sees the
// widgets made after it too.
class RepaintMeter : public QObject {
public:
    struct Totals {
        long paintEvents = 0;
        long frames = 0;            // frames that painted anything
        double area = 0;            // pixels (device-independent) repainted, summed over the frames
        double largestShare = 0;    // the largest frame, as a share of the window (0 to 1)
        long wholeWindowFrames = 0; // frames that repainted the whole window
    };

    explicit RepaintMeter(QWidget* window);
    ~RepaintMeter() override;

    // What has been repainted since the meter was made, the frame under way included.
    Totals totals();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeFrame();

    QWidget* window_;
    QRegion frame_;
    Totals totals_;
};
