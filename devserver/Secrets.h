#pragma once

#include <string>

namespace DevServer {

/// Unguessable hexadecimal text made from that many random bytes.
std::string RandomHex(int bytes);

/// "salt:hash", by PBKDF2 with a fresh salt.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& stored);

} // namespace DevServer
