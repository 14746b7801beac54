#pragma once

#include <QString>
#include <stdexcept>

namespace settings {

// A setting that cannot be turned into the value it stands for: a port that
// is not a number, an enciphered value that does not decipher with this
// installation's key. The caller decides what it means (during login it
// counts as a failed connection); the text is for the user.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace settings
