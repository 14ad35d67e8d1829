// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace tardomil {

// The one error of the system: it abandons the command under way and its text is
// shown to the user in an error box.
class EErro : public std::runtime_error {
public:
    explicit EErro(const std::string& mensagem)
        : std::runtime_error(mensagem), mensagem_(std::make_shared<const std::string>(mensagem)) {}

    // The whole text. what() ends at the first NUL byte, and a text read from the
    // user (a token, the timeout) may hold one.
    const std::string& Mensagem() const { return *mensagem_; }

private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> mensagem_;
};

}  // namespace tardomil
