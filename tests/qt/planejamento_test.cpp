// SPDX-License-Identifier: GPL-3.0-or-later
// "Planejamento" as a user reaches and drives it: from the field's context menu or the
// inspector, the expression checked as it is typed, the match played with what was
// chosen, and the planner stated in the field's tooltip and the inspector's header,
// with the checker's findings under the player.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "janela_teste.h"
#include "ui/qt/inspetor/frase_fixa.h"
#include "ui/qt/inspetor/inspetor_busca.h"
#include "ui/qt/planejamento/janela_planejamento.h"

using namespace tardomil;

namespace {

const QString ExemploResolvido = "2\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1\n15 11 0 -1";
const QString DicaDoCampo = "F2 ou o botão direito do mouse (\"Inspecionar Busca…\") mostram a busca A* de cada ciclo.";

class Planejamento : public JanelaPrincipal {
protected:
    Planejamento() { Acelera(); }

    TJanelaPlanejamento& Janela() { return janela.Planejamento(); }

    template <typename Tipo = QWidget>
    Tipo& NaJanela(const char* nome) {
        return Controle<Tipo>(Janela(), nome);
    }

    // The user types into the expression's field, as a keyboard does.
    void Escreve(const QString& texto) {
        auto& campo = NaJanela<QLineEdit>("CampoExpressao");
        campo.clear();
        QTest::keyClicks(&campo, texto);
    }

    void Escolhe(const char* lista, const char* valor) {
        auto& combo = NaJanela<QComboBox>(lista);
        combo.setCurrentIndex(combo.findData(QString::fromLatin1(valor)));
    }

    QString Frase(const char* nome) { return Controle<TFraseFixa>(*janela.Inspetor(), nome).Texto(); }
};

TEST_F(Planejamento, MenuDoCampoAbreAJanela) {
    QMenu* menu = AbreMenuDoCampo(janela);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(Janela().isVisible());
    EXPECT_EQ(Janela().windowTitle(), "Planejamento");
    EXPECT_FALSE(Janela().isModal());
    EXPECT_EQ(janela.size(), QSize(756, 488));
}

// Nothing chosen: the field says what it always said, and a match plays the program's.
TEST_F(Planejamento, SemEscolhaTudoComoAntes) {
    EXPECT_EQ(janela.Campo().toolTip(), DicaDoCampo);
    Prepara(ExemploResolvido, "1");
    Clica("BStart");
    janela.AbreInspetor();
    EXPECT_EQ(Frase("PlanejadorDaPartida"), "Planejador: tempo × manhattan.");
}

TEST_F(Planejamento, ExpressaoComErroMostraAColunaEAPartidaJogaAValida) {
    Janela().Abre();
    Escreve("max(adx,");
    EXPECT_EQ(NaJanela<QComboBox>("ListaHeuristica").currentData().toString(), "expressao");
    EXPECT_TRUE(NaJanela<QLabel>("ErroDaExpressao").text().startsWith("coluna 9: "));
    EXPECT_EQ(NaJanela<QLabel>("CircunflexoDaExpressao").text(), "max(adx,\n        ^");
    EXPECT_EQ(janela.Campo().toolTip(), DicaDoCampo) << "the program's planner still plays";

    Escreve("2 * max(adx, ady)");
    EXPECT_EQ(NaJanela<QLabel>("ErroDaExpressao").text(), "");
    EXPECT_EQ(NaJanela<QLabel>("CircunflexoDaExpressao").text(), "");
    Escolhe("ListaDesempate", "livro");
    EXPECT_EQ(NaJanela<QLabel>("ResumoDoPlanejamento").text(),
              "As próximas partidas usam tempo × 2 * max(adx, ady), desempate do livro.");
    EXPECT_EQ(janela.Campo().toolTip(), DicaDoCampo + "\nPlanejamento: tempo × 2 * max(adx, ady), desempate do livro.");

    Prepara(ExemploResolvido, "1");
    Clica("BStart");
    janela.AbreInspetor();
    TInspetorBusca& inspetor = *janela.Inspetor();
    EXPECT_EQ(Frase("PlanejadorDaPartida"), "Planejador: tempo × 2 * max(adx, ady), desempate do livro.");
    // Twice the king's distance passes the steps left: the findings, under the player.
    EXPECT_TRUE(Frase("FraseDoAchado").startsWith("Heurística não admissível: em "));
    EXPECT_TRUE(Frase("ResumoDaVerificacao").startsWith("Heurística não admissível em "));
    auto& proximo = Controle<QPushButton>(inspetor, "BtnProximoAchado");
    ASSERT_TRUE(proximo.isEnabled());
    proximo.click();
    const TLugarDoAchado& lugar = inspetor.Modelo().Verificacao().Lugares.front();
    EXPECT_EQ(inspetor.Modelo().Reprodutor().Escolha(), lugar.Escolha);
    EXPECT_TRUE(inspetor.Modelo().Vista(lugar.Estado.Celula.X, lugar.Estado.Celula.Y).NaoAdmissivel);

    // Chosen again for the next match: the header says both.
    Escolhe("ListaHeuristica", "chebyshev");
    EXPECT_EQ(Frase("PlanejadorDaPartida"),
              "Planejador: tempo × 2 * max(adx, ady), desempate do livro; a próxima "
              "partida usa tempo × chebyshev, desempate do livro.");
}

TEST_F(Planejamento, InspetorAbreAJanela) {
    janela.AbreInspetor();
    Controle<QPushButton>(*janela.Inspetor(), "BtnPlanejamento").click();
    EXPECT_TRUE(Janela().isVisible());
    Escolhe("ListaPlanejador", "sem-tempo");
    EXPECT_EQ(Frase("PlanejadorDaPartida"), "Planejador da próxima partida: sem-tempo × manhattan.");
}

}  // namespace
