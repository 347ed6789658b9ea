/*
 * Makes random digits, password hashes and a TLS identity with OpenSSL. A password hash is the
 * salt followed by the derived bytes, so a later match can take the salt from its front and derive
 * again. Failed calls that go through check become exceptions, and OpenSSL objects are held by
 * owners that free them even then.
 */
#include "sandbox/web/Secrets.h"

#include "platform/Strings.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>

namespace kestu::sandbox {
namespace {

constexpr int SaltSize = 16;

// Callers do the comparison, since success values differ: RAND_bytes returns 1, X509_sign the size
// of the signature.
void check(bool succeeded) {
    if (!succeeded)
        throw Error("OpenSSL failed to make a secret");
}

template <class T>
auto owned(T* object, void (*release)(T*)) {
    check(object != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// The non-const data() detaches a shared array first, so writing here leaves other copies alone.
unsigned char* bytesOf(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, 0);
    check(RAND_bytes(bytesOf(bytes), count) == 1);
    return bytes;
}

// Gives 16 bytes of salt and 32 of hash, 48 in all. A change to the rounds or either size makes
// every stored hash stop matching.
QByteArray saltedHash(QByteArray salt, const QString& password) {
    constexpr int Rounds = 100'000;
    constexpr int HashSize = 32;
    const QByteArray text = password.toUtf8();
    QByteArray hash(HashSize, 0);
    check(PKCS5_PBKDF2_HMAC(text.data(), int(text.size()), bytesOf(salt), int(salt.size()), Rounds, EVP_sha256(),
                            HashSize, bytesOf(hash)) == 1);
    return salt + hash;
}

void addExtension(X509* certificate, int id, const char* value) {
    const auto extension = owned(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    // The certificate takes a copy, so the extension is still freed here.
    check(X509_add_ext(certificate, extension.get(), -1) == 1);
}

QByteArray pem(const auto& write) {
    const auto buffer = owned(BIO_new(BIO_s_mem()), BIO_free_all);
    check(write(buffer.get()) == 1);
    char* data = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &data);
    // The data belongs to the buffer, so it is copied out before the buffer is freed.
    return {data, size};
}

} // namespace

QString randomDigits(int count) {
    // Each byte gives two digits: for 32, the 64 digits are cut to 32. Odd counts work as well.
    return QString::fromLatin1(randomBytes(count).toHex().left(count));
}

QByteArray hashPassword(const QString& password) {
    return saltedHash(randomBytes(SaltSize), password);
}

bool matchesPassword(const QByteArray& hash, const QString& password) {
    const QByteArray candidate = saltedHash(hash.left(SaltSize), password);
    // The sizes are compared first, so that the constant-time comparison stays within both arrays.
    return candidate.size() == hash.size() && CRYPTO_memcmp(candidate.data(), hash.data(), hash.size()) == 0;
}

Identity Identity::generate() {
    constexpr long Day = 24 * 60 * 60;
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owner = owned(X509_new(), X509_free);
    X509* certificate = owner.get();

    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting a day early allows for a client whose clock is behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * Day);
    X509_set_pubkey(certificate, key.get());

    QByteArray commonName = "Kestu sandbox";
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, bytesOf(commonName), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients that check an IP address look for it here, not in the common name.
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers all the fields, so it must come after them.
    check(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    return {
        .key = pem([&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), {}, {}, 0, {}, {}); }),
        .certificate = pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }),
    };
}

} // namespace kestu::sandbox
