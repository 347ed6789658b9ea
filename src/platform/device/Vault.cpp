/*
 * Turns short texts into Base64 and back with authenticated encryption. `seal` and `unseal` get
 * the key through `fetchKey`, which loads it on first need and keeps it in `_key`, and then run
 * `crypt` on buffers it overwrites. A failure comes out as an empty string.
 */
#include "platform/device/Vault.h"

#include "platform/Numbers.h"
#include "platform/device/KeyStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace kestu {
namespace {

// A sealed text is the Base64 of the nonce, the tag and the cipher text.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum class Direction { Open, Seal };

unsigned char* raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Transforms `data` in place. Sealing fills the tag; opening checks it.
bool crypt(Direction direction, QByteArray& key, QByteArray& nonce, QByteArray& tag, QByteArray& data) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool sealing = direction == Direction::Seal;
    int written = 0;
    // The order matters: the expected tag must be set before the final step, which compares it,
    // and a new tag exists only after that step. GCM keeps the length, so the result fits the same
    // buffer.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, raw(key), raw(nonce), sealing) == 1 &&
           EVP_CipherUpdate(cipher, raw(data), &written, raw(data), sizeOf(data)) == 1 &&
           (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, TagSize, raw(tag)) == 1) &&
           EVP_CipherFinal_ex(cipher, raw(data) + written, &written) == 1 &&
           (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_GET_TAG, TagSize, raw(tag)) == 1);
}

} // namespace

void Vault::useKeyFile(const QString& path) {
    _keyFile = path;
    _key.reset();
}

QString Vault::seal(const QString& secret) {
    QByteArray nonce(NonceSize, 0);
    QByteArray tag(TagSize, 0);
    QByteArray data = secret.toUtf8();
    // GCM must not use a nonce twice under one key, so each text gets a random one.
    if (data.isEmpty() || !fetchKey() || RAND_bytes(raw(nonce), NonceSize) != 1)
        return {};
    return crypt(Direction::Seal, *_key, nonce, tag, data) ? (nonce + tag + data).toBase64() : QString();
}

QString Vault::unseal(const QString& sealed) {
    const QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    QByteArray nonce = bytes.left(NonceSize);
    QByteArray tag = bytes.mid(NonceSize, TagSize);
    QByteArray data = bytes.mid(NonceSize + TagSize);
    // Up to 28 decoded bytes (12 + 16) leave no data, so such input is refused before a key is
    // fetched.
    if (data.isEmpty() || !fetchKey())
        return {};
    return crypt(Direction::Open, *_key, nonce, tag, data) ? QString::fromUtf8(data) : QString();
}

bool Vault::fetchKey() {
    // An empty key from a failed fetch is kept too, until `useKeyFile` clears it.
    if (!_key)
        _key = _keyFile.isEmpty() ? KeyStore::systemKey() : KeyStore::keyInFile(_keyFile);
    return _key->size() == KeyStore::KeySize;
}

} // namespace kestu
