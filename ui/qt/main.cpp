// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/form1.h"

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    tardomil::ConfiguraAplicacao(aplicacao);
    // Being created first makes it the main window; it creates the about window.
    tardomil::TForm1 form1;
    form1.show();
    return aplicacao.exec();
}
