// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files in the layout of an icon theme:
//   gera_icones PASTA  ->  PASTA/<N>x<N>/apps/tardomil.png for each usual size N.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "ui/qt/comum/icone.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("uso: gera_icones PASTA\n", stderr);
        return 2;
    }
    const QDir raiz(QString::fromLocal8Bit(argv[1]));
    for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
        const QString pasta = QStringLiteral("%1x%1/apps").arg(lado);
        const QString arquivo = raiz.filePath(pasta + QStringLiteral("/tardomil.png"));
        if (!raiz.mkpath(pasta) || !tardomil::ImagemDoIcone(lado).save(arquivo, "PNG")) {
            std::fprintf(stderr, "gera_icones: não foi possível gravar %s\n", qPrintable(arquivo));
            return 1;
        }
    }
    return 0;
}
