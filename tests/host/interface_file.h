#pragma once

#include <QRect>
#include <QString>

// Test interface files, written to disk.
namespace interface_file {

// A minimal interface file: a top-level widget of windowClass with frame and the given extra
// <property> elements.
QString document(const QString& windowClass, const QRect& frame, const QString& properties = {});

// Writes text to dir/name and returns the path.
QString write(const QString& dir, const QString& name, const QByteArray& text);

} // namespace interface_file

#include <ostream>

// Readable frames in test failures.
void PrintTo(const QRect& rect, std::ostream* os);
