// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/saida_nomeada.h"

#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "runner/opcoes_simulador.h"

namespace tardomil {

// Opens the destination an option names, after refusing one that is also an input, and reports how
// the writing ended. The constructor leaves one of three states: standard output, an open file, or
// a sentence in erro_. A caller therefore reads Erro() first, writes through Saida() and then
// calls Conclui().
bool EhUmDosCenarios(const std::string& caminho, const std::vector<std::string>& cenarios) {
    struct stat saida {};
    // A path that cannot be examined, such as a file not yet created, matches no scenario.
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
    // Tested before arquivo_ is opened; on a match arquivo_ stays empty, and Saida() would then
    // give std::cout.
    if (EhUmDosCenarios(nome, cenarios)) {
        erro_ = Formata(Tr("%1 iria para '%2', que é um dos cenários; escolha outro nome"), oQue, texto);
        return;
    }
    arquivo_.emplace(nome);
    if (!arquivo_->Aberto()) erro_ = Formata(Tr("não foi possível criar o arquivo '%1'"), texto);
}

std::ostream& TSaidaNomeada::Saida() { return arquivo_ ? arquivo_->Saida() : std::cout; }

bool TSaidaNomeada::Conclui() {
    if (!arquivo_ || arquivo_->Conclui()) return true;
    std::cerr << "tardomil-sim: " << Formata(Tr("não foi possível gravar %1 em '%2'"), oQue_, TextoDoArgumento(nome_))
              << '\n';
    return false;
}

}  // namespace tardomil
