// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/saida_nomeada.h"

#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "runner/opcoes_simulador.h"

namespace tardomil {

bool EhUmDosCenarios(const std::string& caminho, const std::vector<std::string>& cenarios) {
    struct stat saida {};
    if (::stat(caminho.c_str(), &saida) != 0) return false;
    for (const std::string& cenario : cenarios) {
        struct stat lido {};
        const int achou = cenario == "-" ? ::fstat(STDIN_FILENO, &lido) : ::stat(cenario.c_str(), &lido);
        if (achou == 0 && lido.st_dev == saida.st_dev && lido.st_ino == saida.st_ino) return true;
    }
    return false;
}

TSaidaNomeada::TSaidaNomeada(const std::string& nome, std::string_view oQue, const std::vector<std::string>& cenarios)
    : nome_(nome), oQue_(oQue) {
    if (nome == "-") return;
    const std::string texto = TextoDoArgumento(nome);
    if (EhUmDosCenarios(nome, cenarios)) {
        erro_ = std::string(oQue) + " iria para '" + texto + "', que é um dos cenários; escolha outro nome";
        return;
    }
    arquivo_.emplace(nome);
    if (!arquivo_->Aberto()) erro_ = "não foi possível criar o arquivo '" + texto + "'";
}

std::ostream& TSaidaNomeada::Saida() { return arquivo_ ? arquivo_->Saida() : std::cout; }

bool TSaidaNomeada::Conclui() {
    if (!arquivo_ || arquivo_->Conclui()) return true;
    std::cerr << "tardomil-sim: não foi possível gravar " << oQue_ << " em '" << TextoDoArgumento(nome_) << "'\n";
    return false;
}

}  // namespace tardomil
