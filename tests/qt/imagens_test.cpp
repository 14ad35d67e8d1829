// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures a teacher takes out of the windows: the main field as PNG and SVG, the
// inspector's field and "Comparar" the same way, and the latest match as an animated
// GIF, each saved through its dialog as a user answers it, then loaded again.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <gif_lib.h>

// The in-memory window first: the tests' Controle() below would hide its enum's name.
#include "memoria/janela_memoria.h"
// clang-format off
#include "janela_teste.h"
// clang-format on
#include "relatos/imagem_campo.h"
#include "simulation/comandos_edicao.h"
#include "ui/qt/inspetor/inspetor_busca.h"

using namespace tardomil;

namespace {

const QString ExemploResolvido = "2\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1\n15 11 0 -1";

QByteArray Bytes(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QColor NoMeioDaCelula(const QImage& imagem, int x, int y, int lado) {
    return imagem.pixelColor(x * lado + lado / 2, y * lado + lado / 2);
}

class Imagens : public JanelaPrincipal {
protected:
    Imagens() { Acelera(); }

    // Chooses a menu item of the field and answers its dialog with this file.
    QString SalvaPeloMenu(const char* acao, const QString& nome) {
        const QString arquivo = pasta_.filePath(nome);
        usuario.NomesDeArquivo = {arquivo};
        Controle<QAction>(janela.Campo(), acao).trigger();
        EsperaFicarLivre(janela);
        return arquivo;
    }

    // Clicks "Salvar imagem…" in a window of the inspector and answers its dialog.
    QString SalvaPeloBotao(QWidget& onde, const char* botao, const QString& nome) {
        const QString arquivo = pasta_.filePath(nome);
        usuario.NomesDeArquivo = {arquivo};
        Controle<QPushButton>(onde, botao).click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(arquivo); }, 5000)) << nome.toStdString();
        return arquivo;
    }

    QTemporaryDir pasta_;
};

// The field as PNG is the SVG drawn at its size, 25 × 24 by 15 × 24 pixels; the SVG's
// bytes are those the core writes for the same colours anywhere, here the in-memory
// window's after the same field update.
TEST_F(Imagens, CampoEmPngESvg) {
    Prepara(ExemploResolvido);
    Clica("BtnSalvar");
    const QString png = SalvaPeloMenu("AcaoSalvarImagemDoCampo", "campo.png");
    const QImage imagem(png);
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), QSize(600, 360));
    EXPECT_EQ(NoMeioDaCelula(imagem, 3, 7, 24), QColor(0, 0, 255));
    EXPECT_EQ(NoMeioDaCelula(imagem, 10, 7, 24), QColor(255, 255, 255));
    EXPECT_EQ(NoMeioDaCelula(imagem, 20, 5, 24), QColor(0, 0, 0));
    EXPECT_EQ(NoMeioDaCelula(imagem, 0, 0, 24), QColor(0, 128, 0));

    const QString svg = SalvaPeloMenu("AcaoSalvarImagemDoCampo", "campo.svg");
    TJanelaMemoria memoria;
    memoria.Configuracao = {"2", "3 7", "10 7", "0 0", "20 5 5", "15 3 0 1", "15 11 0 -1"};
    Conduz(memoria, AtualizarCampo(memoria));
    EXPECT_EQ(Bytes(svg).toStdString(), SvgDoCampo(GradeDaJanela(memoria)));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    // A name without extension gets the filter's.
    const QString semExtensao = SalvaPeloMenu("AcaoSalvarImagemDoCampo", "sem_extensao");
    EXPECT_FALSE(QImage(semExtensao + ".png").isNull());
}

// A folder that cannot be written to is told in an error box, and nothing is written.
TEST_F(Imagens, PastaQueNaoExisteDizQueNaoGravou) {
    SalvaPeloMenu("AcaoSalvarImagemDoCampo", "nao_existe/campo.png");
    ASSERT_FALSE(usuario.Mensagens.empty());
    EXPECT_EQ(usuario.Mensagens.back().texto.left(19), "Cannot create file ");
    EXPECT_EQ(usuario.Mensagens.back().icone, QMessageBox::Critical);
}

// Read with giflib: one image per frame the match showed (two for each search, each
// held for the speed bar's 200 ms), the last held a second more for the goal's message.
TEST_F(Imagens, AnimacaoTemUmQuadroPorQuadroDaPartida) {
    SalvaPeloMenu("AcaoSalvarAnimacao", "antes.gif");
    ASSERT_FALSE(usuario.Mensagens.empty());
    EXPECT_EQ(usuario.Mensagens.back().texto.left(30), "Nenhuma partida foi jogada ain");
    EXPECT_FALSE(QFile::exists(pasta_.filePath("antes.gif")));

    Prepara(ExemploResolvido);
    Clica("BStart");
    const QString arquivo = SalvaPeloMenu("AcaoSalvarAnimacao", "partida.gif");
    int erro = 0;
    GifFileType* gif = DGifOpenFileName(arquivo.toLocal8Bit().constData(), &erro);
    ASSERT_NE(gif, nullptr) << GifErrorString(erro);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 600);
    EXPECT_EQ(gif->SHeight, 360);
    std::vector<int> esperas;
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock controle{};
        DGifSavedExtensionToGCB(gif, i, &controle);
        esperas.push_back(controle.DelayTime);
    }
    DGifCloseFile(gif, &erro);
    // Each search of the match, those made while the ball flew included, had its step.
    janela.AbreInspetor();
    std::vector<int> esperadas(static_cast<size_t>(2 * janela.Inspetor()->Modelo().NumBuscas()), 20);
    ASSERT_GT(esperadas.size(), 2u);
    esperadas.back() += 100;
    EXPECT_EQ(esperas, esperadas);
    // What the field shows after the match (a field update) is no part of it.
    Clica("BtnSalvar");
    EXPECT_EQ(Bytes(SalvaPeloMenu("AcaoSalvarAnimacao", "de_novo.gif")), Bytes(arquivo));
}

// The inspector's field and "Comparar", each through its own "Salvar imagem…".
TEST_F(Imagens, InspetorECompararEmPngESvg) {
    Prepara(ExemploResolvido, "3");
    Clica("BStart");
    janela.AbreInspetor();
    TInspetorBusca& inspetor = *janela.Inspetor();
    const QImage campo(SalvaPeloBotao(inspetor, "BtnSalvarImagemDoInspetor", "inspetor.png"));
    const int margem = inspetor.Modelo().Margem();
    EXPECT_EQ(campo.size(), QSize((25 + 2 * margem) * 32 + 1, (15 + 2 * margem) * 32 + 1));
    EXPECT_TRUE(QSvgRenderer(SalvaPeloBotao(inspetor, "BtnSalvarImagemDoInspetor", "inspetor.svg")).isValid());

    Controle<QPushButton>(inspetor, "BtnComparar").click();
    auto* comparar = inspetor.findChild<QDialog*>("CompararPlanejadores");
    ASSERT_NE(comparar, nullptr);
    const QString svg = SalvaPeloBotao(*comparar, "BtnSalvarImagemDaComparacao", "comparar.svg");
    const QSvgRenderer desenho(svg);
    EXPECT_TRUE(desenho.isValid());
    const QImage png(SalvaPeloBotao(*comparar, "BtnSalvarImagemDaComparacao", "comparar.png"));
    EXPECT_EQ(png.size(), desenho.defaultSize());
    EXPECT_TRUE(Bytes(svg).contains("Tempo com Manhattan (o do programa)"));
    comparar->close();
}

}  // namespace
