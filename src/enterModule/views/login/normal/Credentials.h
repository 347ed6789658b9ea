#pragma once

#include <QString>

#include <optional>

namespace kestu {

class TextField;

/// What a player has typed into a field of the account path, without any white space.
QString typedInto(const TextField& field);

/// A user name and a password as a form has them.
struct Credentials {
    QString name;
    QString password;

    /// The language key of the first rule that they break, if any. A registration has a confirmation too.
    const char* fault(const std::optional<QString>& confirmation = {}) const;

    /// A letter and the time of day as the name, and six digits as the password.
    static Credentials madeUp();
};

} // namespace kestu
