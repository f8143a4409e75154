#pragma once

#include "app/model/mood.h"
#include "ui/widgets/picture.h"

#include <optional>
#include <vector>

class QAbstractAnimation;
class QPauseAnimation;
class QVariantAnimation;

namespace ui {
class ShownMotion;
}

// Patches as the pet screen shows him: the picture the build chose, fitted and named exactly as
// a ui::Picture, and alive while he is seen. The first time he is seen he greets the
// player in the mood he was made with (a hop when happy, a curious lean when neutral, a slow
// sigh when sad; each under a second), then he idles for good: he breathes (his top rises and
// settles by a few pixels every 3 s, his bottom edge fixed) and blinks every few seconds.
//
// The blink draws the picture's closed-eye overlay over it: the asset named like the picture
// with "-blink" before its suffix ("sad-fox-tophat.png" blinks with "sad-fox-tophat-blink.png"),
// decoded only once he starts to idle. A picture without one does not blink (with a warning).
//
// Motion is drawn inside the widget only: its geometry, accessible name and focus never change,
// and it shows nothing of the game but the picture and mood it was made with. A frame is
// repainted only when it moves by a whole device pixel or the eyes open or close, and only over
// the picture's box; his breath is drawn at most about 15 times a second. Held still
// (ui::ShownMotion off), or before he is first seen, he is exactly the rest picture.
class PetFigure : public ui::Picture {
    Q_OBJECT

public:
    // mood: the greeting's; none (a happiness above 100) greets as neutral.
    PetFigure(const QString& path, QSize size, const QString& altText, std::optional<Mood> mood,
              QWidget* parent = nullptr);

    // The closed-eye overlay's asset path for the pet picture at path; empty when the assets
    // hold none.
    static QString overlayOf(const QString& path);

    // What one drawn frame is, in whole device pixels: how far he is lifted, how far his top
    // is pressed down (negative: raised) with his bottom edge fixed, how far his top leans to
    // the right, and whether his eyes are shut. All zero and open is the rest picture.
    struct Frame {
        int lift = 0;
        int squash = 0;
        int lean = 0;
        bool closed = false;
        bool operator==(const Frame&) const = default;
    };

    // The whole life of the figure: the greeting, then the idle loop that never ends.
    QAbstractAnimation* motion() const;
    // The frame drawn last (or about to be), and whether it differs from the rest picture.
    Frame frame() const { return frame_; }
    bool moving() const { return frame_ != Frame{}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Frame frameNow() const;
    // Repaints the picture's box when the frame now differs from the one drawn last.
    void step();
    QRect pictureBox() const;

    std::optional<Mood> mood_;
    ui::ShownMotion* motion_ = nullptr;
    QVariantAnimation* greeting_ = nullptr;
    QPauseAnimation* breath_ = nullptr;
    std::vector<QVariantAnimation*> lids_;
    QString overlay_;
    bool overlayLooked_ = false;
    Frame frame_;
};
