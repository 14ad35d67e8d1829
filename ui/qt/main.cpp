// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/idioma_das_janelas.h"
#include "ui/qt/form1.h"

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    tardomil::ConfiguraAplicacao(aplicacao);
    const tardomil::TIdiomaDaLinhaDeComando pedido = tardomil::LeLinhaDeComando(QApplication::arguments());
    // The language first, so that even the complaint about the option is read in it.
    tardomil::DefineIdiomaDasJanelas(tardomil::IdiomaInicial(pedido.Idioma));
    if (pedido.ValorInvalido) {
        const QString erro =
            QCoreApplication::translate("tardomil::Aplicacao", "tardomil: --idioma pede pt ou en, não '%1'")
                .arg(*pedido.ValorInvalido);
        std::fprintf(stderr, "%s\n", erro.toLocal8Bit().constData());
        return 2;
    }
    // Being created first makes it the main window; it creates the about window.
    tardomil::TForm1 form1;
    form1.show();
    return aplicacao.exec();
}
