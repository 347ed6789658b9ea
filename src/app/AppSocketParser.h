#pragma once

#include "commonModule/services/IAppSocketParser.h"

namespace kestu {

/// The one place where the client learns what the server sent. No packet is matched to a request: each goes to its
/// model, bus or popup, whose listeners have all run when `parser` returns.
class AppSocketParser : public IAppSocketParser {
public:
    /// A malformed body is logged and dropped whole.
    void parser(const QByteArray& ba) override;
};

} // namespace kestu
