// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/arquivo_substituto.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tardomil {

namespace {

namespace fs = std::filesystem;

// Where the bytes really go: a symbolic link stays a link, to the new file.
std::string Destino(const std::string& caminho) {
    std::error_code erro;
    if (!fs::is_symlink(caminho, erro)) return caminho;
    const fs::path alvo = fs::weakly_canonical(caminho, erro);
    return erro ? caminho : alvo.string();
}

// A new file of its own in the destination's folder, so that the rename stays on
// one file system; the umask sets its mode as for any new file. Empty on failure.
std::string CriaProvisorio(const std::string& destino) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = destino + ".tardomil-" + std::to_string(::getpid()) + "-" + std::to_string(tentativa);
        const int descritor = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descritor >= 0) {
            ::close(descritor);
            return nome;
        }
        if (errno != EEXIST) break;
    }
    return {};
}

}  // namespace

TArquivoSubstituto::TArquivoSubstituto(const std::string& caminho) : destino_(Destino(caminho)) {
    struct stat atual {};
    const bool existe = ::stat(destino_.c_str(), &atual) == 0;
    if (existe && !S_ISREG(atual.st_mode)) {
        saida_.open(destino_, std::ios::binary | std::ios::trunc);
        return;
    }
    provisorio_ = CriaProvisorio(destino_);
    if (provisorio_.empty()) return;
    // The new file keeps the permissions the user gave the old one.
    if (existe) ::chmod(provisorio_.c_str(), atual.st_mode & 07777);
    saida_.open(provisorio_, std::ios::binary | std::ios::trunc);
}

TArquivoSubstituto::~TArquivoSubstituto() {
    if (!provisorio_.empty()) std::remove(provisorio_.c_str());
}

bool TArquivoSubstituto::Conclui() {
    saida_.close();
    if (saida_.fail()) return false;
    if (provisorio_.empty()) return true;
    if (std::rename(provisorio_.c_str(), destino_.c_str()) != 0) return false;
    provisorio_.clear();
    return true;
}

}  // namespace tardomil
