// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace tardomil {

// The one error of the system: it abandons the command under way and its text is
// shown to the user in an error box.
class EErro : public std::runtime_error {
public:
    explicit EErro(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

}  // namespace tardomil
