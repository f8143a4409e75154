/*
 * Applies two process-wide Qt settings; workers already running keep their old expiry.
 */
#include "ui/core/quiet_idle.h"

#include <QPixmapCache>
#include <QThreadPool>

namespace ui {

void keepIdleQuiet() {
    QThreadPool::globalInstance()->setExpiryTimeout(250);
    QPixmapCache::setCacheLimit(0);
}

} // namespace ui
