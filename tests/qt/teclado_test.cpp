// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard: Tab through the controls, the arrow keys on
// the scroll bars, and numbers typed into the goalkeeper's area.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "janela_teste.h"

using namespace tardomil;

namespace {

// Drives the main window with key presses sent to whichever widget has the focus, and checks where
// the focus goes and what the controls then hold. The Teclado fixture first makes the window
// active; Tecla and Foco then ask for the focus widget at every call, so they follow a Tab to the
// next control. SetasNaBarra runs the same keys on two scroll bars, and AreaDoGoleiro types texts
// into a spin box and reads the result both from the box and through janela.Posicao.
class Teclado : public JanelaPrincipal {
protected:
    Teclado() {
        janela.activateWindow();
        // A setFocus in a window that is not active gives no application focus widget, and Tecla
        // would have nothing to send its keys to.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    static QString Foco() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "<nenhum>";
    }
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
    }
};

TEST_F(Teclado, TabNaConfiguracaoPassaAoProximoControleSemEscrever) {
    auto& memo = Ctrl<QPlainTextEdit>("Memo1");
    memo.setPlainText("1");
    memo.setFocus();
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), "BtnAbrir") << "o lembrete desabilitado fica de fora";
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so this is the event a real keyboard
    // produces.
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), "Memo1");
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), "BStart");
    EXPECT_EQ(memo.toPlainText(), "1") << "nenhuma tabulação no texto";
}

struct TeclaNaBarra {
    Qt::Key tecla;
    int mudanca;  // from the middle of the range; +-1000 means the maximum or the minimum
};

class SetasNaBarra : public Teclado, public testing::WithParamInterface<const char*> {};

TEST_P(SetasNaBarra, CadaTeclaMoveOPolegarParaOLadoQueAponta) {
    const TeclaNaBarra teclas[] = {
        {Qt::Key_Left, -1},   {Qt::Key_Up, -1},       {Qt::Key_Right, +1},   {Qt::Key_Down, +1},
        {Qt::Key_PageUp, -1}, {Qt::Key_PageDown, +1}, {Qt::Key_Home, -1000}, {Qt::Key_End, +1000},
    };
    auto& barra = Ctrl<QScrollBar>(GetParam());
    barra.setFocus();
    // From the middle a step has room on both sides. The value is put back before each key, so one
    // key's result does not carry over to the next.
    const int meio = (barra.minimum() + barra.maximum()) / 2;
    for (const TeclaNaBarra& caso : teclas) {
        barra.setValue(meio);
        Tecla(caso.tecla);
        const int esperado = caso.mudanca == -1000  ? barra.minimum()
                             : caso.mudanca == 1000 ? barra.maximum()
                                                    : meio + caso.mudanca;
        EXPECT_EQ(barra.value(), esperado) << QKeySequence(caso.tecla).toString().toStdString();
    }
}

TEST_P(SetasNaBarra, BarraComOFocoTemMarca) {
    auto& barra = Ctrl<QScrollBar>(GetParam());
    // The focus goes elsewhere first, so that the reference picture shows the bar without it. The
    // value does not change between the two pictures, which leaves the focus mark as the
    // difference.
    Ctrl("BStart").setFocus();
    const QImage semFoco = barra.grab().toImage();
    barra.setFocus();
    ASSERT_TRUE(barra.hasFocus());
    EXPECT_NE(barra.grab().toImage(), semFoco);
}

INSTANTIATE_TEST_SUITE_P(Barras, SetasNaBarra, testing::Values("ScrollBarVelocidade", "ScrollBola"),
                         [](const auto& barra) { return std::string(barra.param); });

struct Digitado {
    const char* texto;
    int valor;

    friend void PrintTo(const Digitado& caso, std::ostream* saida) { *saida << '"' << caso.texto << '"'; }
};

class AreaDoGoleiro : public Teclado, public testing::WithParamInterface<Digitado> {
protected:
    QSpinBox& Area() { return Ctrl<QSpinBox>("SpinEdit1"); }

    void Digita(const char* texto) {
        Area().setFocus();
        // Ctrl+A selects the old number, so the typed text replaces it instead of being added to
        // it.
        Tecla(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto));
    }
};

TEST_P(AreaDoGoleiro, AoSairOValorVoltaParaAFaixa) {
    Digita(GetParam().texto);
    // Posicao must give the corrected value while the typed text is still being edited; the box's
    // own value and text are checked after the focus has moved away.
    EXPECT_EQ(janela.Posicao(Controle::SpinEdit1), GetParam().valor) << "lido ainda durante a digitação";
    Ctrl("BtnFim").setFocus();
    EXPECT_EQ(Area().value(), GetParam().valor);
    EXPECT_EQ(Area().text(), QString::number(GetParam().valor));
    EXPECT_EQ(janela.Posicao(Controle::SpinEdit1), GetParam().valor);
}

// Numbers outside 1 to 20 go to the nearer end: 25 gives 20, and 0 and -3 give 1. Text that is no
// number gives 1, and so does 99999999999, which does not fit an int, rather than 20. "$A" is read
// as hexadecimal, 10.
INSTANTIATE_TEST_SUITE_P(Textos, AreaDoGoleiro,
                         testing::Values(Digitado{"25", 20}, Digitado{"0", 1}, Digitado{"-3", 1}, Digitado{"ab", 1},
                                         Digitado{"7", 7}, Digitado{"20", 20}, Digitado{"99999999999", 1},
                                         Digitado{"$A", 10}),
                         [](const auto& caso) {
                             // GoogleTest takes letters, digits and underscores in a case name,
                             // and each name must be unique: "-3" becomes "_3" and "$A" becomes
                             // "_A".
                             std::string nome;
                             for (const char* c = caso.param.texto; *c; ++c)
                                 nome += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nome;
                         });

TEST_F(AreaDoGoleiro, SetaDepoisDeUmNumeroForaDaFaixaSoOPoeNaFaixa) {
    // The arrow starts from the corrected 20 and not from the typed 25, so Up stays at 20 and Down
    // gives 19 instead of 24.
    Digita("25");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Area().value(), 20);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Area().value(), 19);
}

}  // namespace
