#include "ui/qt/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tardomil {

namespace {

const QString ChaveDaPasta = QStringLiteral("dialogos/pasta");

// $XDG_CONFIG_HOME/tardomil/tardomil.conf
QSettings Ajustes() { return QSettings(QStringLiteral("tardomil"), QStringLiteral("tardomil")); }

bool Existe(const QString& pasta) { return !pasta.isEmpty() && QFileInfo(pasta).isDir(); }

}  // namespace

QString PastaDosExemplos(const QString& pastaDoPrograma) {
    const QString instalada = QDir::cleanPath(QDir(pastaDoPrograma).absoluteFilePath(TARDOMIL_EXEMPLOS_INSTALADOS));
    if (Existe(instalada)) return instalada;
    const QString fonte = QStringLiteral(TARDOMIL_EXEMPLOS_FONTE);
    return Existe(fonte) ? fonte : QString();
}

QString PastaDosDialogos() {
    const QString lembrada = Ajustes().value(ChaveDaPasta).toString();
    return Existe(lembrada) ? lembrada : PastaDosExemplos(QCoreApplication::applicationDirPath());
}

void LembraPastaDosDialogos(const QString& arquivoEscolhido) {
    Ajustes().setValue(ChaveDaPasta, QFileInfo(arquivoEscolhido).absolutePath());
}

}  // namespace tardomil
