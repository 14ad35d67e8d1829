// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QString>
#include <vector>

#include "sorteio.h"

namespace tardomil {

// The monkey's own folder and the files it offers the file dialogs: scenarios that
// open well, a binary file, an empty one, one that is very long, a folder, names
// that do not exist and places where nothing can be written. Every name it types
// lies inside this folder, so nothing of the user's is ever read or replaced.
class TArquivos {
public:
    TArquivos(const QString& pasta, const QString& exemplos, TSorteio& sorteio);

    // A path to type in the open dialog and one to type in the save dialog.
    QString ParaAbrir(TSorteio& sorteio) const;
    QString ParaSalvar(TSorteio& sorteio) const;
    // Where the program keeps its settings while the monkey runs.
    QString Configuracoes() const { return raiz_.filePath(QStringLiteral("config")); }

private:
    QString Caminho(const QString& nome) const { return raiz_.filePath(nome); }
    void Grava(const QString& nome, const QByteArray& bytes) const;

    QDir raiz_;
    std::vector<QString> paraAbrir_;
    std::vector<QString> paraSalvar_;
};

}  // namespace tardomil
