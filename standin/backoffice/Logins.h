#pragma once

// The logins of the sample book. Their settings are environment variables.

#include <string>

struct TOperatorLogin {
    int OpCode = 0;
    std::string Password;
};

/// The operator with every right. RW_MANAGER_PASSWORD sets the password that the book expects.
TOperatorLogin ManagerLogin();
/// The operator with few rights, and RW_CLERK_PASSWORD likewise.
TOperatorLogin ClerkLogin();
/// Whom a host logs in: RW_OPERATOR with RW_PASSWORD. They default to the manager's code and to
/// the password that the book expects.
TOperatorLogin ConfiguredLogin();

/// A salted hash, which is all that the book keeps of a password.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);
