#pragma once

#include "platform/Singleton.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestu {

/// Seals small secrets for storage, with AES-256-GCM under the user's key, which is fetched when first needed.
class Vault : public Singleton<Vault> {
public:
    /// Takes the key from this file, or from the system again if there is no path.
    void useKeyFile(const QString& path);

    /// Empty if the secret is, or if no key can be had.
    QString seal(const QString& secret);

    /// Empty if the text was altered or was sealed under another key.
    QString unseal(const QString& sealed);

private:
    friend Singleton;
    Vault() = default;

    bool fetchKey();

    QString _keyFile;
    std::optional<QByteArray> _key;
};

} // namespace kestu
