#pragma once

#include "commonModule/models/ConfigModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kestu {

/// Gives the client a small table written out in the test.
inline void storeTable(const QString& name, const QByteArray& json) {
    config().setData(name, QJsonDocument::fromJson(json).object());
}

} // namespace kestu
