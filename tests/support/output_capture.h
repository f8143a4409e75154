#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <memory>

// Everything written to standard output and standard error, at the descriptor level (so
// qDebug, printf and anything a library prints are caught), while it lives or until text().
class OutputCapture {
public:
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Stops capturing and returns what both descriptors received.
    QByteArray text();

private:
    void restore();

    struct Redirect {
        int fd;
        int saved;
        std::unique_ptr<QTemporaryFile> file;
    };
    Redirect out_;
    Redirect err_;
    bool active_ = false;
};
