// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/historico_texto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tardomil;

namespace {

using Linhas = THistoricoTexto::Linhas;
using Mudanca = THistoricoTexto::Mudanca;

// Plays changes on a text as the page makes them, keeping the text and its history.
struct Texto {
    Linhas atual;
    THistoricoTexto historico;

    void Muda(const Linhas& depois, Mudanca mudanca = Mudanca::Edicao) {
        // The history needs the text as it was before the change, so this call must come before
        // the assignment.
        historico.Muda(atual, depois, mudanca);
        atual = depois;
    }
    bool Desfaz() {
        // The current text is handed over so that a later Refaz can bring it back; an empty result
        // means there was no step, and the text stays.
        auto anterior = historico.Desfaz(atual);
        if (anterior) atual = *anterior;
        return anterior.has_value();
    }
    bool Refaz() {
        auto seguinte = historico.Refaz(atual);
        if (seguinte) atual = *seguinte;
        return seguinte.has_value();
    }
};

TEST(THistoricoTexto, DesfazERefazCadaEdicao) {
    Texto t;
    EXPECT_FALSE(t.Desfaz());
    t.Muda({"0", "3 7"});
    t.Muda({"0", "4 7"});
    t.Muda({"0", "4 8"});
    ASSERT_TRUE(t.Desfaz());
    EXPECT_EQ(t.atual, (Linhas{"0", "4 7"}));
    ASSERT_TRUE(t.Desfaz());
    ASSERT_TRUE(t.Refaz());
    EXPECT_EQ(t.atual, (Linhas{"0", "4 7"}));
    ASSERT_TRUE(t.Desfaz());
    ASSERT_TRUE(t.Desfaz());
    // The empty text before the first change is itself a state that undo returns to.
    EXPECT_EQ(t.atual, Linhas{});
    EXPECT_FALSE(t.historico.PodeDesfazer());
    EXPECT_TRUE(t.historico.PodeRefazer());
}

TEST(THistoricoTexto, UmaMudancaNovaApagaOQueSeRefaria) {
    Texto t;
    t.Muda({"1"});
    t.Muda({"2"});
    t.Desfaz();
    t.Muda({"3"});
    EXPECT_FALSE(t.Refaz());
    t.Desfaz();
    EXPECT_EQ(t.atual, Linhas{"1"});
}

TEST(THistoricoTexto, TextoIgualNaoEhPasso) {
    Texto t;
    t.Muda({"1"});
    t.Muda({"1"});
    t.Muda({"1"}, Mudanca::Digitacao);
    // One undo uses up the history, so neither repeated text left a step, whichever kind of change
    // it was.
    ASSERT_TRUE(t.Desfaz());
    EXPECT_FALSE(t.historico.PodeDesfazer());
}

// Keys typed one after another are one step until a line is added or removed; an
// edit in between, or an undo, starts a new one.
TEST(THistoricoTexto, DigitacaoFazUmPassoPorLinha) {
    Texto t;
    // Five changes make two steps: the first line appearing, then the second line's arrival
    // together with the typing that follows it. The first undo therefore returns to "2".
    for (const Linhas& depois : {Linhas{"2"}, Linhas{"2", ""}, Linhas{"2", "3"}, Linhas{"2", "3 "}, Linhas{"2", "3 7"}})
        t.Muda(depois, Mudanca::Digitacao);
    ASSERT_TRUE(t.Desfaz());
    EXPECT_EQ(t.atual, Linhas{"2"});
    ASSERT_TRUE(t.Desfaz());
    EXPECT_EQ(t.atual, Linhas{});

    t.Muda({"2"}, Mudanca::Digitacao);
    t.Muda({"3"}, Mudanca::Edicao);
    t.Muda({"4"}, Mudanca::Digitacao);
    t.Desfaz();
    EXPECT_EQ(t.atual, Linhas{"3"});
    // This typing follows an undo, so it must not join an earlier step; undoing it returns to "3".
    t.Muda({"5"}, Mudanca::Digitacao);
    t.Desfaz();
    EXPECT_EQ(t.atual, Linhas{"3"});
}

TEST(THistoricoTexto, GuardaOsPassosMaisRecentes) {
    Texto t;
    // Makes Passos + 6 changes, six more than are kept. The last text is Passos + 5, so undoing
    // Passos steps ends at "5", and the older texts are out of reach.
    for (size_t i = 0; i <= THistoricoTexto::Passos + 5; ++i) t.Muda({std::to_string(i)});
    size_t desfeitos = 0;
    while (t.Desfaz()) ++desfeitos;
    EXPECT_EQ(desfeitos, THistoricoTexto::Passos);
    EXPECT_EQ(t.atual, Linhas{"5"});
}

}  // namespace
