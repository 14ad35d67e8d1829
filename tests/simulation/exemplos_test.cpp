// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/exemplos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

using namespace tardomil;

namespace {

// The menu lists exactly the files shipped in examples/, each under its own title.
TEST(Exemplos, SaoOsArquivosDaPastaDeExemplos) {
    std::set<std::string> naPasta;
    for (const auto& entrada : std::filesystem::directory_iterator(TARDOMIL_EXEMPLOS))
        if (entrada.path().extension() == ".txt") naPasta.insert(entrada.path().filename().string());
    std::set<std::string> arquivos;
    std::set<std::string_view> titulos;
    for (const TExemplo& exemplo : Exemplos()) {
        arquivos.insert(std::string(exemplo.Arquivo));
        titulos.insert(exemplo.Titulo);
        EXPECT_EQ(ExemploDoArquivo(exemplo.Arquivo), &exemplo);
    }
    EXPECT_EQ(arquivos, naPasta);
    EXPECT_EQ(titulos.size(), Exemplos().size());
    EXPECT_EQ(ExemploDoArquivo("outro.txt"), nullptr);
}

// Each example sets all three behaviours, at most one of them on: a behaviour chosen
// for one example never lingers into the next.
TEST(Exemplos, CadaUmDefineOsTresComportamentos) {
    for (const TExemplo& exemplo : Exemplos()) {
        int definidos = 0;
        int marcados = 0;
        for (const auto& [caixa, marcada] : exemplo.Caixas)
            if (caixa == Caixa::CBAdversario || caixa == Caixa::CBProtetor || caixa == Caixa::CBAtaque) {
                ++definidos;
                marcados += marcada;
            }
        EXPECT_EQ(definidos, 3) << exemplo.Arquivo;
        EXPECT_LE(marcados, 1) << exemplo.Arquivo;
    }
}

}  // namespace
