// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <ostream>

#include "simulation/aguarda.h"
#include "ui/qt/campo.h"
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
