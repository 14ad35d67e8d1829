// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "janela/cores.h"

namespace tardomil {

// Check boxes the logic reads, by name.
enum class Caixa {
    CBPlan,
    CBPassoAPasso,
    CBRastroRobo,
    CBRastroAdversario,
    CBRastroBola,
    CBRastroGoleiro,
    CBAdversario,
    CBProtetor,
    CBAtaque,
    CBPoschute,
    CBGoleiro,
};

// Integer controls the logic reads, by name. Their ranges and defaults, and those of
// the check boxes, are in the options table (simulation/tabela_de_opcoes.cpp).
enum class Controle {
    ScrollBarVelocidade,  // pause per frame = position x 5 ms
    ScrollBola,           // kick strength
    SpinEdit1,            // goalkeeper's area in columns
};

// What the game logic reads and paints on the main window at once. The Qt window, the
// headless runner, the browser page and the tests each provide one. Options are read
// through it at the moment of use, never cached, because the user may change them
// while a match runs. What takes time (a pause, the window's pending events, a message
// or an error box the user answers) is not asked here: a command hands it back to its
// front end as a wait and is resumed afterwards.
class TJanela {
public:
    static constexpr int32_t Colunas = 25;
    static constexpr int32_t Linhas = 15;

    // A stop was requested; cleared at the start of each match.
    bool FimDeJogo = false;
    // A goalkeeper takes part; set by loading, kept from one command to the next.
    bool GoleiroAtivo = false;

    virtual ~TJanela() = default;

    static bool DentroDoCampo(int32_t X, int32_t Y) { return X >= 0 && X < Colunas && Y >= 0 && Y < Linhas; }

    // Paints one cell; a cell outside the field is silently left alone, since
    // entities may stand or move off the field.
    void PintaCelula(int32_t X, int32_t Y, TColor cor) {
        if (DentroDoCampo(X, Y)) PintaCelulaDoCampo(X, Y, cor);
    }

    // Paints every cell clGreen, column by column.
    virtual void LimpaCampo();

    // The time of day in milliseconds, which seeds the random behaviour.
    virtual uint32_t RelogioMs() = 0;

    virtual bool Marcada(Caixa caixa) = 0;
    virtual int32_t Posicao(Controle controle) = 0;
    // The text of the timeout edit, converted by the match at every cycle.
    virtual std::string TextoTimeout() = 0;
    // The configuration text (Memo1), one UTF-8 string per line.
    virtual std::vector<std::string> LinhasConfiguracao() = 0;

protected:
    virtual void PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) = 0;
};

// The text an error box shows for an error's message: a full stop is added when the
// text's last character has a code above that of the full stop, and a NUL byte is
// shown as the two characters \0.
std::string TextoDaCaixaDeErro(const std::string& mensagem);

}  // namespace tardomil
