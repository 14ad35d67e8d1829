// SPDX-License-Identifier: GPL-3.0-or-later
// "Inspetor da Busca" and "Comparar" once the user picks English: every text they show
// is English, and back in Portuguese they read as before.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include "apoio/palavras_portuguesas.h"
#include "idioma/idioma.h"
#include "inspecao/textos.h"
#include "janela_teste.h"
#include "ui/qt/inspetor/frase_fixa.h"
#include "ui/qt/inspetor/grafico_escolhas.h"
#include "ui/qt/inspetor/inspetor_busca.h"

using namespace tardomil;

namespace {

class InspetorEmIngles : public JanelaPrincipal {
protected:
    InspetorEmIngles() {
        Acelera();
        EXPECT_TRUE(ingles_.load(QStringLiteral(TARDOMIL_QM_INGLES)));
    }
    ~InspetorEmIngles() override { MudaPara(TIdioma::Portugues); }

    // As the program's own switch does: the core's language, then the windows'.
    void MudaPara(TIdioma idioma) {
        DefineIdioma(idioma);
        if (idioma == TIdioma::Ingles)
            QCoreApplication::installTranslator(&ingles_);
        else
            QCoreApplication::removeTranslator(&ingles_);
        QCoreApplication::processEvents();
    }

    TInspetorBusca& AbreOInspetor(const QString& configuracao, const QString& timeout) {
        Prepara(configuracao, timeout);
        Clica("BStart");
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);
        if (!janela.Inspetor()) throw std::runtime_error("inspetor fechado");
        return *janela.Inspetor();
    }

    // Every text a widget and those inside it show: titles, labels, buttons, tooltips,
    // the sentences, the tables' headers and cells.
    static QStringList TextosDe(QWidget& raiz) {
        QStringList textos{raiz.windowTitle()};
        QList<QWidget*> widgets = raiz.findChildren<QWidget*>();
        widgets.prepend(&raiz);
        for (QWidget* w : widgets) {
            textos << w->toolTip();
            if (auto* rotulo = qobject_cast<QLabel*>(w)) textos << rotulo->text();
            if (auto* botao = qobject_cast<QAbstractButton*>(w)) textos << botao->text();
            if (auto* grupo = qobject_cast<QGroupBox*>(w)) textos << grupo->title();
            if (auto* frase = qobject_cast<TFraseFixa*>(w)) textos << frase->Texto();
            if (auto* tabela = qobject_cast<QTableView*>(w)) {
                const QAbstractItemModel& modelo = *tabela->model();
                for (int coluna = 0; coluna < modelo.columnCount(); ++coluna) {
                    textos << modelo.headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
                    for (int linha = 0; linha < modelo.rowCount(); ++linha)
                        for (const int papel : {Qt::DisplayRole, Qt::ToolTipRole})
                            textos << modelo.data(modelo.index(linha, coluna), papel).toString();
                }
            }
            if (auto* grafico = qobject_cast<TGraficoEscolhas*>(w)) {
                grafico->grab();
                for (const auto& rotulo : grafico->RotulosDesenhados()) textos << rotulo.Texto;
            }
        }
        return textos;
    }

    // The texts of the layers below, which their own catalog contexts translate: the
    // program's planner by its option names, and the candidates' fates.
    static std::vector<std::string> DeBaixo() {
        std::vector<std::string> textos{NomeDaVariante({})};
        using enum DestinoCandidato;
        for (const DestinoCandidato destino : {Novo, Objetivo, Repetido, RecusaBola, RecusaChegada, RecusaCruzamento}) {
            textos.emplace_back(TextoDoDestino(destino));
            textos.push_back(Maiuscula(std::string(TextoDoDestino(destino))));
        }
        return textos;
    }

    static void TudoEmIngles(QWidget& widget, const std::vector<std::string>& permitidos) {
        for (const QString& texto : TextosDe(widget))
            EXPECT_EQ(MarcaDePortugues(texto.toStdString(), permitidos), "")
                << widget.objectName().toStdString() << ": " << texto.toStdString();
    }

    QTranslator ingles_;
};

TEST_F(InspetorEmIngles, InspetorECompararSemPortugues) {
    TInspetorBusca& inspetor = AbreOInspetor("2\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1\n15 11 0 -1", "3");
    MudaPara(TIdioma::Ingles);
    EXPECT_EQ(inspetor.windowTitle(), "Search Inspector");
    TudoEmIngles(inspetor, DeBaixo());
    Controle<QPushButton>(inspetor, "BtnComparar").click();
    auto* comparar = inspetor.findChild<QDialog*>("CompararPlanejadores");
    ASSERT_NE(comparar, nullptr);
    EXPECT_EQ(comparar->windowTitle(), "Compare planners");
    TudoEmIngles(*comparar, DeBaixo());

    // Back in Portuguese, the open windows read as they did.
    MudaPara(TIdioma::Portugues);
    EXPECT_EQ(inspetor.windowTitle(), "Inspetor da Busca");
    EXPECT_EQ(Controle<TFraseFixa>(inspetor, "ExplicacaoDaBusca").Texto().toStdString(),
              inspetor.Modelo().Explicacao());
    EXPECT_EQ(Controle<QPushButton>(inspetor, "BtnComparar").text(), "Comparar");
    EXPECT_EQ(comparar->windowTitle(), "Comparar planejadores");
    EXPECT_EQ(comparar->findChildren<QGroupBox*>("GrupoComparado").front()->title(),
              "Tempo com Manhattan (o do programa)");
    comparar->close();
}

// A search without a route, its sentence made in Portuguese while the match ran.
TEST_F(InspetorEmIngles, BuscaSemRotaEmIngles) {
    TInspetorBusca& inspetor = AbreOInspetor("1\n3 7\n12 7\n0 0\n20 5 5\n11 7 0 0", "1");
    MudaPara(TIdioma::Ingles);
    EXPECT_EQ(Controle<TFraseFixa>(inspetor, "ExplicacaoDaBusca").Texto(),
              "Limit of 2000 picks reached: the only kick position (11, 7) has an opponent at every time.");
    TudoEmIngles(inspetor, DeBaixo());
}

}  // namespace
