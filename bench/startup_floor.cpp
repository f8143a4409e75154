// The floor of the game's start-up: a plain Qt Widgets program that paints what the login
// screen shows, in one window of the game's size, with nothing of the game's own: no toolkit,
// no interface file, no game library. The same two pictures from the same packed resources
// (the backdrop cropped to the window, the logo at its own size), the same texts in the same
// font and sizes, the fields and the button as plain rounded boxes. Reports the moment its
// first frame has been painted and exits, as startup_probe does.
//
// Output: one line, "painted <monotonic ns>".
#include "bench/painted_line.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// A packed PNG, read as the game reads it: in its own format, without asking every plug-in.
QImage picture(const QString& path) {
    QFile file(path);
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "startup_floor: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        _exit(1);
    }
    return image;
}

void addFont(const char* file) {
    if (QFontDatabase::addApplicationFont(file) < 0) {
        std::fprintf(stderr, "startup_floor: cannot register the font %s\n", file);
        _exit(1);
    }
}

QFont origami(int pixels, bool bold) {
    QFont font(QStringLiteral("Origami"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class LoginFloor : public QWidget {
public:
    LoginFloor()
        : backdrop_(picture(":/assets/images/Background.png")),
          logo_(picture(":/assets/images/logo.png")) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        constexpr int menuHeight = 22;
        const QRect page = rect().adjusted(0, menuHeight, 0, 0);
        painter.fillRect(QRect(0, 0, width(), menuHeight), QColor::fromRgba(0xFFFFECD6));
        painter.setFont(origami(14, false));
        painter.setPen(Qt::black);
        painter.drawText(QRect(10, 0, 200, menuHeight), Qt::AlignVCenter, "Fernquill");

        // The backdrop's middle at the page's size, as the login screen crops it.
        const QPoint middle((backdrop_.width() - page.width()) / 2,
                            (backdrop_.height() - page.height()) / 2);
        painter.drawPixmap(page.topLeft(),
                           QPixmap::fromImage(backdrop_.copy(QRect(middle, page.size()))));
        painter.drawPixmap(QPoint((width() - logo_.width()) / 2, menuHeight + 140),
                           QPixmap::fromImage(logo_));

        const QColor light(0xFAFAFA);
        painter.setPen(light);
        painter.setFont(origami(25, false));
        painter.drawText(QRect(28, menuHeight + 266, width() - 56, 32), Qt::AlignCenter,
                         "Login Information");
        painter.setFont(origami(14, true));
        painter.drawText(QPoint(28, menuHeight + 322), "Email Address");
        painter.drawText(QPoint(28, menuHeight + 398), "Password");
        painter.setPen(QColor(0x81D4FA));
        painter.drawText(QRect(0, menuHeight + 468, width(), 22), Qt::AlignCenter,
                         "Don't have an account?");

        painter.setPen(QColor(0x0288D1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(29.5, menuHeight + 333.5, width() - 59, 34), 6, 6);
        painter.drawRoundedRect(QRectF(29.5, menuHeight + 409.5, width() - 59, 34), 6, 6);
        painter.setPen(QColor(0x9E9E9E));
        painter.drawText(QRect(40, menuHeight + 334, 300, 34), Qt::AlignVCenter,
                         "patches@example.com");

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x0277BD));
        const QRectF login((width() - 160) / 2.0, menuHeight + 516, 160, 32);
        painter.drawRoundedRect(login, 12, 12);
        painter.setPen(Qt::white);
        painter.drawText(login, Qt::AlignCenter, "Login");

        if (!painted_)
            QTimer::singleShot(0, this, &reportPaintedAndExit);
        painted_ = true;
    }

private:
    QImage backdrop_;
    QImage logo_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    addFont(":/assets/fonts/Origami-Regular.ttf");
    addFont(":/assets/fonts/Origami-Bold.ttf");
    app.setFont(origami(14, false));
    LoginFloor window;
    window.setWindowTitle("Fernquill");
    window.resize(480, 696);
    window.show();
    return app.exec();
}
