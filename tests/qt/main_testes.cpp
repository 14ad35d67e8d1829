// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/qt/comum/aplicacao.h"

int main(int argc, char* argv[]) {
    // The windows are real but need no screen. The headless one is a desk's full-HD
    // screen: the default 800 × 800 is smaller than the inspector, and newer Qt shrinks
    // a restored window to its screen.
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARDOMIL_TELA_DE_TESTE);
    // Settings (the dialogs' last folder, their history) go to a scratch place of this
    // process's own: not the user's, and not those of the tests running beside it.
    const QTemporaryDir ajustes;
    for (const char* variavel : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variavel, ajustes.path().toLocal8Bit());
    QApplication aplicacao(argc, argv);
    tardomil::ConfiguraAplicacao(aplicacao);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
