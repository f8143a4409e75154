/*
 * Points descriptors 1 and 2 at temporary files and keeps duplicates of the originals to put back.
 * Reading the text restores them first, so capture ends with the first call.
 */
#include "tests/support/output_capture.h"

#include <cstdio>
#include <stdexcept>

#include <unistd.h>

namespace {

std::unique_ptr<QTemporaryFile> openedTemporary() {
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        throw std::runtime_error("cannot open a temporary file to capture output");
    return file;
}

} // namespace

OutputCapture::OutputCapture() {
    // Text buffered before the capture goes to its real destination, not into the files.
    std::fflush(stdout);
    std::fflush(stderr);
    out_ = {1, dup(1), openedTemporary()};
    err_ = {2, dup(2), openedTemporary()};
    if (out_.saved < 0 || err_.saved < 0)
        throw std::runtime_error("cannot duplicate the output descriptors");
    dup2(out_.file->handle(), 1);
    dup2(err_.file->handle(), 2);
    active_ = true;
}

OutputCapture::~OutputCapture() {
    restore();
}

QByteArray OutputCapture::text() {
    restore();
    QByteArray all;
    for (Redirect* r : {&out_, &err_}) {
        // Writes through the duplicated descriptor moved the shared file offset, so rewind before
        // reading.
        r->file->seek(0);
        all += r->file->readAll();
    }
    return all;
}

void OutputCapture::restore() {
    if (!active_)
        return;
    active_ = false;
    // Output still buffered must reach the files before the descriptors change back.
    std::fflush(stdout);
    std::fflush(stderr);
    for (Redirect* r : {&out_, &err_}) {
        dup2(r->saved, r->fd);
        close(r->saved);
    }
}
