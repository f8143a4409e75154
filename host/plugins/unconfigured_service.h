#pragma once

#include "host/embedding/messenger.h"

#include <QString>
#include <QStringList>

// The channel handler of a plug-in whose remote service is not configured. Each of methods
// answers the error "unavailable" with the message "no authentication service is configured",
// whatever its arguments; any other method answers the error "unknown-method", naming the
// channel and the method.
embedding::Messenger::Handler unconfiguredService(const QString& channel,
                                                  const QStringList& methods);
