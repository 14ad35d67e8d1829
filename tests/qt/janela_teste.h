// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <ostream>

#include "simulation/aguarda.h"
#include "ui/qt/campo.h"
#include "ui/qt/exercicios/janela_exercicios.h"
#include "ui/qt/form1.h"
#include "usuario.h"

// Failures show Qt's strings as text.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace tardomil {

// A control of a window by its name; the test stops when there is none.
template <typename Tipo = QWidget>
Tipo& Controle(QWidget& janela, const char* nome) {
    auto* controle = janela.findChild<Tipo*>(QString::fromLatin1(nome));
    if (!controle) throw std::runtime_error(std::string("controle ausente: ") + nome);
    return *controle;
}

// The caption's own width plus what the style draws beside it: the check mark and
// its gap for a check box, the bevel's margins for a button.
inline int LarguraNecessaria(const QAbstractButton& botao) {
    const QStyle& estilo = *botao.style();
    const int texto = botao.fontMetrics().horizontalAdvance(botao.text());
    if (qobject_cast<const QCheckBox*>(&botao))
        return texto + estilo.pixelMetric(QStyle::PM_IndicatorWidth) +
               estilo.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    return texto + 2 * estilo.pixelMetric(QStyle::PM_ButtonMargin);
}

// The field's context menu, as a right click on the field brings it up; none when
// it did not come up.
inline QMenu* AbreMenuDoCampo(TForm1& janela) {
    QContextMenuEvent clique(QContextMenuEvent::Mouse, {20, 20}, janela.Campo().mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&janela.Campo(), &clique);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A command made of a single wait, as the logic hands one to the window.
inline TComando<void> SoAEspera(TAguarda espera) { co_await std::move(espera); }

// The main window on the screen, with someone in front of it.
class JanelaPrincipal : public testing::Test {
protected:
    JanelaPrincipal() { janela.show(); }

    template <typename Tipo = QWidget>
    Tipo& Ctrl(const char* nome) {
        return Controle<Tipo>(janela, nome);
    }

    // Clicks a button and waits until whatever it started has ended, boxes answered.
    void Clica(const char* botao) {
        Ctrl<QPushButton>(botao).click();
        EsperaFicarLivre(janela);
    }

    // The window answers one wait of a command, the user answering any box.
    void Atende(TAguarda espera) {
        janela.Condutor().Executa(SoAEspera(std::move(espera)));
        EsperaFicarLivre(janela);
    }

    // 200 ms per frame, the fastest the speed bar allows.
    void Acelera() { Ctrl<QScrollBar>("ScrollBarVelocidade").setValue(40); }

    // The configuration and the timeout, typed in before a match.
    void Prepara(const QString& configuracao, const QString& timeout = "30") {
        Ctrl<QPlainTextEdit>("Memo1").setPlainText(configuracao);
        Ctrl<QLineEdit>("TimeOutEdit").setText(timeout);
    }

    int ContaCor(TColor cor) {
        int n = 0;
        for (int32_t x = 0; x < TJanela::Colunas; ++x)
            for (int32_t y = 0; y < TJanela::Linhas; ++y) n += janela.Campo().Cor(x, y) == cor;
        return n;
    }

    TForm1 janela;
    TUsuario usuario;
};

}  // namespace tardomil
