#include "ui/qt/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/qt/ajustes.h"

namespace tardomil {

namespace {

bool Existe(const QString& pasta) { return !pasta.isEmpty() && QFileInfo(pasta).isDir(); }

}  // namespace

QString PastaDosExemplos(const QString& pastaDoPrograma) {
    const QString instalada = QDir::cleanPath(QDir(pastaDoPrograma).absoluteFilePath(TARDOMIL_EXEMPLOS_INSTALADOS));
    if (Existe(instalada)) return instalada;
    const QString fonte = QStringLiteral(TARDOMIL_EXEMPLOS_FONTE);
    return Existe(fonte) ? fonte : QString();
}

QString PastaDosDialogos() {
    const QString lembrada = TAjustes().PastaDosDialogos();
    return Existe(lembrada) ? lembrada : PastaDosExemplos(QCoreApplication::applicationDirPath());
}

void LembraPastaDosDialogos(const QString& arquivoEscolhido) {
    TAjustes().LembraPastaDosDialogos(QFileInfo(arquivoEscolhido).absolutePath());
}

}  // namespace tardomil
