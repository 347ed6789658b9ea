#include "platform/device/KeyStore.h"

#include "platform/Threads.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <openssl/rand.h>
#include <qt6keychain/keychain.h>

#include <memory>
#include <optional>

namespace kestu::KeyStore {
namespace {

constexpr auto Service = "kestu";
constexpr auto Entry = "account-key";

QByteArray randomKey() {
    QByteArray key(KeySize, 0);
    return RAND_priv_bytes(reinterpret_cast<unsigned char*>(key.data()), KeySize) == 1 ? key : QByteArray();
}

QKeychain::Error run(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(Entry);
    job.start();
    loop.exec();
    return job.error();
}

/// Nothing if there is no key store; an empty key if there is one and it refuses.
std::optional<QByteArray> askKeyStore() {
    QKeychain::ReadPasswordJob read(Service);
    QKeychain::Error error = run(read);
    QByteArray key = read.binaryData();
    if (error == QKeychain::EntryNotFound) {
        key = randomKey();
        QKeychain::WritePasswordJob write(Service);
        write.setBinaryData(key);
        error = run(write);
    }
    switch (error) {
    case QKeychain::NoError: return key;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return QByteArray();
    default: return std::nullopt;
    }
}

} // namespace

QByteArray systemKey() {
    // Once a file holds the key, a key store that appears later must not make what it sealed unreadable.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kestu/account.key";
    std::optional<QByteArray> key;
    if (!QFileInfo::exists(file)) {
        // The jobs need an event loop; on this thread it would start other turns in the middle of the present one.
        const std::unique_ptr<QThread> thread(
            Threads::start(Threads::Thread::KeyStore, [&key] { key = askKeyStore(); }));
        thread->wait();
    }
    return key ? *key : keyInFile(file);
}

QByteArray keyInFile(const QString& path) {
    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(path);
    if (file.size() == KeySize)
        return file.setPermissions(OwnerOnly) && file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();

    file.remove();
    const QByteArray key = randomKey();
    const bool kept = QFileInfo(path).dir().mkpath(".") && file.open(QFile::NewOnly, OwnerOnly) &&
                      file.write(key) == KeySize && file.flush();
    return kept ? key : QByteArray();
}

} // namespace kestu::KeyStore
