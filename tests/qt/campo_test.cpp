// SPDX-License-Identifier: GPL-3.0-or-later
// The field grid: what PintaCelula paints, where, and what it leaves alone.
#include <QCoreApplication>
#include <QPaintEvent>

#include "janela_teste.h"
#include "ui/qt/comum/cor_qt.h"

using namespace tardomil;

namespace {

// Records the area of every repaint of a widget.
class Repinturas : public QObject {
public:
    explicit Repinturas(QWidget& alvo) { alvo.installEventFilter(this); }
    QRegion Area;
    int Vezes = 0;

protected:
    // Adds up the regions of successive paints, so Area holds everything repainted since the
    // filter was installed. Returning false lets the widget still handle its own events.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            Area += static_cast<QPaintEvent*>(evento)->region();
            ++Vezes;
        }
        return false;
    }
};

// The colour the screen shows in the middle of a cell.
QColor CorNaTela(TCampo& campo, int32_t X, int32_t Y) {
    // grab() renders the widget anew, so the colour read does not depend on a pending repaint
    // having been delivered. The centre keeps the sample clear of the cell's edges.
    return campo.grab().toImage().pixelColor(TCampo::Retangulo(X, Y).center());
}

TEST_F(JanelaPrincipal, PintaCelulaPintaACelulaNoSeuLugar) {
    TJanela& logica = janela;
    logica.PintaCelula(24, 14, clBlue);
    logica.PintaCelula(0, 0, clWhite);
    logica.PintaCelula(7, 3, clMaroon);
    EXPECT_EQ(janela.Campo().Cor(24, 14), clBlue);
    EXPECT_EQ(CorNaTela(janela.Campo(), 24, 14), CorQt(clBlue));
    EXPECT_EQ(CorNaTela(janela.Campo(), 0, 0), CorQt(clWhite));
    EXPECT_EQ(CorNaTela(janela.Campo(), 7, 3), CorQt(clMaroon));
    EXPECT_EQ(CorNaTela(janela.Campo(), 8, 3), CorQt(clGreen)) << "só a célula pintada muda";
    // The field has 25 x 15 = 375 cells; three were painted in other colours, which leaves 372
    // green.
    EXPECT_EQ(ContaCor(clGreen), 372);
}

TEST_F(JanelaPrincipal, SoACelulaQueMudouERepintada) {
    // Paints still pending from showing the window must be delivered before the filter goes in, or
    // they would be added to Area.
    QCoreApplication::processEvents();
    Repinturas repinturas(janela.Campo());
    janela.PintaCelula(5, 5, clRed);
    QCoreApplication::processEvents();
    EXPECT_EQ(repinturas.Area, QRegion(TCampo::Retangulo(5, 5)));

    // The first change has already been counted, so the count restarts before the same colour is
    // painted again.
    repinturas.Vezes = 0;
    janela.PintaCelula(5, 5, clRed);
    QCoreApplication::processEvents();
    EXPECT_EQ(repinturas.Vezes, 0) << "a mesma cor não repinta";
}

TEST_F(JanelaPrincipal, CelulaFicaComAUltimaCorPintada) {
    janela.PintaCelula(5, 5, clRed);
    janela.PintaCelula(5, 5, clSilver);
    EXPECT_EQ(janela.Campo().Cor(5, 5), clSilver);
    EXPECT_EQ(CorNaTela(janela.Campo(), 5, 5), CorQt(clSilver));
}

TEST_F(JanelaPrincipal, ForaDoCampoNadaMuda) {
    // Valid cells run from 0 to 24 across and 0 to 14 down, so 25 and 15 are the first values
    // outside. The first pair gives the list its element type.
    for (auto [x, y] : {std::pair{25, 0}, {0, 15}, {-1, 3}, {3, -1}, {INT32_MIN, INT32_MAX}})
        janela.PintaCelula(x, y, clRed);
    EXPECT_EQ(ContaCor(clGreen), 375);
}

TEST_F(JanelaPrincipal, CelulasDe15PixelsDentroDoPainel) {
    janela.PintaCelula(1, 2, clWhite);
    // Grabbing the panel instead of the field also checks where the field sits inside it.
    const QImage imagem = Ctrl("Panel1").grab().toImage();
    // Cell (1, 2) covers pixels 15..29 across and 30..44 down, and no more.
    EXPECT_EQ(imagem.pixelColor(15, 30), CorQt(clWhite));
    EXPECT_EQ(imagem.pixelColor(29, 44), CorQt(clWhite));
    EXPECT_EQ(imagem.pixelColor(14, 30), CorQt(clGreen));
    EXPECT_EQ(imagem.pixelColor(30, 44), CorQt(clGreen));
    EXPECT_EQ(imagem.pixelColor(29, 45), CorQt(clGreen));
}

TEST_F(JanelaPrincipal, LimpaCampoVoltaTudoAoVerde) {
    janela.PintaCelula(3, 3, clLime);
    janela.PintaCelula(20, 10, clBlack);
    janela.LimpaCampo();
    EXPECT_EQ(ContaCor(clGreen), 375);
}

}  // namespace
