// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/qt/comum/ajustes.h"

namespace tardomil {

namespace {

bool Existe(const QString& pasta) { return !pasta.isEmpty() && QFileInfo(pasta).isDir(); }

}  // namespace

QString PastaDosExemplos(const QString& pastaDoPrograma) {
    // No path of the build is written into the program, so that builds in two folders
    // give the same bytes: the installed program finds the examples from its prefix,
    // and one run from its build folder through the link the build puts at the same
    // place.
    // Absolute, so that going up ends at the root.
    QDir pasta(QFileInfo(pastaDoPrograma).absoluteFilePath());
    do {
        const QFileInfo exemplos(pasta.filePath(QStringLiteral(TARDOMIL_EXEMPLOS_NO_PREFIXO)));
        if (exemplos.isDir()) return exemplos.canonicalFilePath();
    } while (pasta.cdUp());
    return QString();
}

QString PastaDosDialogos() {
    const QString lembrada = TAjustes().PastaDosDialogos();
    return Existe(lembrada) ? lembrada : PastaDosExemplos(QCoreApplication::applicationDirPath());
}

void LembraPastaDosDialogos(const QString& arquivoEscolhido) {
    TAjustes().LembraPastaDosDialogos(QFileInfo(arquivoEscolhido).absolutePath());
}

}  // namespace tardomil
