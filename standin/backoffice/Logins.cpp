#include "standin/backoffice/Logins.h"

#include "platform/system/Numbers.h"

#include <crypt.h>

#include <cstdlib>
#include <memory>

namespace {

std::string Setting(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

/// Empty when the method and salt are not valid.
std::string Crypt(const std::string& password, const char* methodAndSalt) {
    const auto space = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(password.c_str(), methodAndSalt, space.get(), sizeof *space);
    return hash ? hash : "";
}

} // namespace

TOperatorLogin ManagerLogin() {
    return {1001, Setting("RW_MANAGER_PASSWORD", "guard#1001")};
}

TOperatorLogin ClerkLogin() {
    return {1002, Setting("RW_CLERK_PASSWORD", "guard#1002")};
}

TOperatorLogin ConfiguredLogin() {
    const int opCode = StrToInt(Setting("RW_OPERATOR", IntToStr(ManagerLogin().OpCode)));
    const TOperatorLogin sample = opCode == ClerkLogin().OpCode ? ClerkLogin() : ManagerLogin();
    return {opCode, Setting("RW_PASSWORD", sample.Password)};
}

std::string HashPassword(const std::string& password) {
    // Every request pays for one hash, so this takes the fewest rounds of SHA-512 allowed.
    constexpr unsigned long Rounds = 1000;
    char salt[CRYPT_GENSALT_OUTPUT_SIZE]{};
    crypt_gensalt_rn("$6$", Rounds, nullptr, 0, salt, sizeof salt);
    return Crypt(password, salt);
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
    return !hash.empty() && Crypt(password, hash.c_str()) == hash;
}
