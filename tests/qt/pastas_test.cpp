// SPDX-License-Identifier: GPL-3.0-or-later
// Where the file dialogs open: the examples the first time, installed or in the
// source tree (through the build folder's link), and afterwards the folder of the last
// file chosen.
#include "ui/qt/pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "janela_teste.h"
#include "ui/qt/comum/ajustes.h"

using namespace tardomil;

namespace {

const QString ExemplosDaFonte = QStringLiteral(TARDOMIL_EXEMPLOS);

TEST(PastaDosExemplos, DeUmaObraEhADaFonte) {
    EXPECT_EQ(PastaDosExemplos(QCoreApplication::applicationDirPath()), ExemplosDaFonte);
}

TEST(PastaDosExemplos, DoProgramaInstaladoEhAInstalada) {
    QTemporaryDir prefixo;
    ASSERT_TRUE(QDir(prefixo.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefixo.path()).mkpath("share/tardomil/examples"));
    EXPECT_EQ(PastaDosExemplos(prefixo.filePath("bin")), prefixo.filePath("share/tardomil/examples"));
}

TEST(PastaDosExemplos, SemExemplosAcimaDoProgramaEhVazia) {
    QTemporaryDir prefixo;
    ASSERT_TRUE(QDir(prefixo.path()).mkpath("bin"));
    EXPECT_EQ(PastaDosExemplos(prefixo.filePath("bin")), QString());
}

class PastaDosDialogos : public JanelaPrincipal {
protected:
    // As on a machine where the program never ran.
    PastaDosDialogos() { QSettings(TAjustes::Arquivo(), QSettings::IniFormat).clear(); }

    // Presses the button, notes where its dialog opened, and picks the file.
    QString Escolhe(const char* botao, const QString& arquivo) {
        usuario.NomesDeArquivo = {arquivo};
        Clica(botao);
        return usuario.DialogosDeArquivo.back().pasta;
    }

    QTemporaryDir outra;
};

TEST_F(PastaDosDialogos, PrimeiroNosExemplosDepoisNaUltimaPastaEscolhida) {
    const QString exemplo = QDir(ExemplosDaFonte).filePath("exemplo_dois_adversarios.txt");
    EXPECT_EQ(Escolhe("BtnAbrir", exemplo), ExemplosDaFonte);
    EXPECT_EQ(Escolhe("Button1", outra.filePath("salvo.txt")), ExemplosDaFonte);
    EXPECT_EQ(Escolhe("BtnAbrir", ""), outra.path()) << "o diálogo de abrir segue o de salvar";
    EXPECT_EQ(Escolhe("Button1", ""), outra.path()) << "cancelar não muda a pasta";
}

TEST_F(PastaDosDialogos, LembradaNaProximaVezQueOProgramaAbre) {
    Escolhe("Button1", outra.filePath("salvo.txt"));
    TForm1 outraJanela;
    usuario.NomesDeArquivo = {""};
    Controle<QPushButton>(outraJanela, "BtnAbrir").click();
    ASSERT_TRUE(EsperaFicarLivre(outraJanela));
    EXPECT_EQ(usuario.DialogosDeArquivo.back().pasta, outra.path());
}

TEST_F(PastaDosDialogos, PastaLembradaQueSumiuVoltaAosExemplos) {
    Escolhe("Button1", outra.filePath("salvo.txt"));
    ASSERT_TRUE(outra.remove());
    EXPECT_EQ(Escolhe("BtnAbrir", ""), ExemplosDaFonte);
}

// The dialogs' own state (history, sidebar, view) is kept in the program's one
// settings file; Qt's file of its own for it never appears beside it.
TEST_F(PastaDosDialogos, EstadoDoDialogoFicaNoArquivoDoPrograma) {
    Escolhe("BtnAbrir", "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QDir pasta(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    EXPECT_FALSE(pasta.exists(QStringLiteral("QtProject.conf"))) << pasta.path().toStdString();
    EXPECT_EQ(QFileInfo(TAjustes::Arquivo()).dir(), QDir(pasta.filePath(QStringLiteral("tardomil"))));
    EXPECT_FALSE(TAjustes().EstadoDosDialogos().isEmpty());
}

}  // namespace
