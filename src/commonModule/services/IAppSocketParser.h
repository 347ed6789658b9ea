#pragma once

#include <QByteArray>

namespace kestu {

/// Takes every packet that the server sends to where it belongs.
class IAppSocketParser {
public:
    virtual ~IAppSocketParser() = default;

    /// `ba` is one frame's body, type byte first.
    virtual void parser(const QByteArray& ba) = 0;
};

} // namespace kestu
