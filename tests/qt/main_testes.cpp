#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "ui/qt/aplicacao.h"

int main(int argc, char* argv[]) {
    // The windows are real but need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Dialog history and other settings go to a scratch place, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication aplicacao(argc, argv);
    tardomil::ConfiguraAplicacao(aplicacao);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
