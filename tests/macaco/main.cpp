// SPDX-License-Identifier: GPL-3.0-or-later
// tardomil_macaco SECONDS SEED FOLDER EXAMPLES: random user actions on the real
// windows for SECONDS seconds (see macaco.h). FOLDER is the monkey's own, where it
// keeps its files and the program's settings. Exit status 0 when every check held.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "macaco.h"
#include "ui/qt/comum/aplicacao.h"

namespace {

// Offscreen windows cannot be raised or grab the keyboard; Qt says so at every
// modal window, which would bury what matters.
void FiltraAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("uso: tardomil_macaco SEGUNDOS SEMENTE PASTA EXEMPLOS\n", stderr);
        return 2;
    }
    tardomil::TMacaco::TOpcoes opcoes;
    opcoes.segundos = std::atoi(argv[1]);
    opcoes.semente = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    opcoes.pasta = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    opcoes.exemplos = QString::fromLocal8Bit(argv[4]);
    // The windows need no screen, and the program's settings stay in the monkey's folder.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QDir(opcoes.pasta).filePath(QStringLiteral("config")).toLocal8Bit());
    qInstallMessageHandler(FiltraAvisos);
    QApplication aplicacao(argc, argv);
    tardomil::ConfiguraAplicacao(aplicacao);
    tardomil::TMacaco macaco(opcoes);
    return macaco.Executa();
}
