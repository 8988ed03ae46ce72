/*
 * Turns passwords into salted PBKDF2 records with SHA-256 and checks later attempts against them.
 * HashPassword draws a new salt through RandomHex; PasswordMatches takes the salt back out of the
 * record, derives again and compares the whole texts. Neither ITERATIONS nor HASH_BYTES is written
 * into a record, so changing one makes the records already stored stop matching.
 */
#include "devserver/Secrets.h"

#include <QByteArray>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace DevServer {
namespace {

constexpr int ITERATIONS = 100'000;
constexpr int SALT_BYTES = 16;
constexpr int HASH_BYTES = 32;

std::string HashWithSalt(const std::string& password, const std::string& salt)
{
    QByteArray hash(HASH_BYTES, 0);
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           ITERATIONS, EVP_sha256(), HASH_BYTES,
                           reinterpret_cast<unsigned char*>(hash.data())))
        throw std::runtime_error("Could not hash a password");
    return salt + ':' + hash.toHex().toStdString();
}

} // namespace

std::string RandomHex(int bytes)
{
    QByteArray random(bytes, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1)
        throw std::runtime_error("No random numbers are available");
    return random.toHex().toStdString();
}

std::string HashPassword(const std::string& password)
{
    return HashWithSalt(password, RandomHex(SALT_BYTES));
}

bool PasswordMatches(const std::string& password, const std::string& stored)
{
    const std::string tried = HashWithSalt(password, stored.substr(0, stored.find(':')));
    // CRYPTO_memcmp reads the full given length of both texts, so the sizes have to agree first.
    return tried.size() == stored.size() && CRYPTO_memcmp(tried.data(), stored.data(), stored.size()) == 0;
}

} // namespace DevServer
