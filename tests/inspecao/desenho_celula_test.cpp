// SPDX-License-Identifier: GPL-3.0-or-later
// What each cell of an inspector's field draws, and the legend that names every mark:
// the same for every front end.
#include "inspecao/desenho_celula.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "inspecao/escala_calor.h"
#include "inspecao/explicacao.h"
#include "inspecao/legenda_inspetor.h"

using namespace tardomil;

namespace {

TVistaCelula Noh(EstadoDoNoh noh, double f, bool atual = false) {
    TVistaCelula vista;
    vista.Noh = noh;
    vista.F = f;
    vista.EscolhaAtual = atual;
    vista.Calor = 12;
    return vista;
}

struct CasoDeNumero {
    TVistaCelula vista;
    bool calor;
    double lado;
    std::string numero;
};

// On small cells only the current pick keeps its F; with the heat, every cell its
// count once there is room; a cell with nothing has no number.
TEST(DesenhoDaCelula, NumeroSoOndeCabeOuNaEscolhaAtual) {
    const CasoDeNumero casos[] = {
        {Noh(EstadoDoNoh::Aberto, 17), false, LadoDosNumeros, "17"},
        {Noh(EstadoDoNoh::Aberto, 17), false, LadoDosNumeros - 1, ""},
        {Noh(EstadoDoNoh::Fechado, 9, true), false, 6, "9"},
        {Noh(EstadoDoNoh::Aberto, 9.25), false, 40, "9,25"},
        {Noh(EstadoDoNoh::Nenhum, 9, true), false, 40, ""},
        {Noh(EstadoDoNoh::Aberto, 17), true, 40, "12"},
        {Noh(EstadoDoNoh::Fechado, 9, true), true, 20, ""},
        {TVistaCelula{}, true, 40, ""},
    };
    for (const CasoDeNumero& caso : casos)
        EXPECT_EQ(NumeroDaCelula(caso.vista, caso.calor, caso.lado), caso.numero)
            << caso.vista.F << " " << caso.calor << " " << caso.lado;
}

TEST(DesenhoDaCelula, EsperasComSinalOndeCabe) {
    TVistaCelula vista;
    EXPECT_EQ(TextoDasEsperas(vista, 40), "");
    vista.Esperas = 3;
    EXPECT_EQ(TextoDasEsperas(vista, LadoDosNumeros), "×3");
    EXPECT_EQ(TextoDasEsperas(vista, 10), "3");
}

TEST(DesenhoDaCelula, CadaDestinoComSuaMarcaESuaCor) {
    const std::pair<DestinoCandidato, std::string_view> casos[] = {
        {DestinoCandidato::Novo, "✓"},
        {DestinoCandidato::Objetivo, "✓"},
        {DestinoCandidato::Repetido, "="},
        {DestinoCandidato::RecusaChegada, "A"},
        {DestinoCandidato::RecusaCruzamento, "C"},
        {DestinoCandidato::RecusaBola, "B"},
    };
    for (const auto& [destino, marca] : casos) {
        EXPECT_EQ(MarcaDoDestino(destino), marca);
        const TColor esperada = EhMantido(destino)                      ? CorDoInspetor::Mantido
                                : destino == DestinoCandidato::Repetido ? CorDoInspetor::Repetido
                                                                        : CorDoInspetor::Recusado;
        EXPECT_EQ(CorDoDestino(destino), esperada) << marca;
    }
}

std::vector<TColor> CoresDosTriangulos(const std::vector<TFormaNaCelula>& formas) {
    std::vector<TColor> cores;
    for (const TFormaNaCelula& forma : formas)
        if (forma.Forma == FormaNaCelula::Poligono && forma.Pontos.size() == 3) cores.push_back(forma.Preenchimento);
    return cores;
}

// The checker's findings are triangles along the top, in their order, inside the cell
// from a cell of 20 pixels on; a kick position's corner is a triangle too, in white.
TEST(DesenhoDaCelula, AchadosSaoTriangulosNoTopo) {
    TVistaCelula vista;
    EXPECT_TRUE(FrenteDaCelula(vista, 30, false).empty());
    vista.NaoConsistente = true;
    EXPECT_EQ(CoresDosTriangulos(FrenteDaCelula(vista, 30, false)),
              std::vector<TColor>{CorDoInspetor::NaoConsistente});
    vista.NaoAdmissivel = true;
    vista.Alvo = true;
    for (const double lado : {20.0, 30.0, 60.0}) {
        const std::vector<TFormaNaCelula> formas = FrenteDaCelula(vista, lado, false);
        EXPECT_EQ(CoresDosTriangulos(formas), (std::vector<TColor>{CorDoInspetor::Alvo, CorDoInspetor::NaoAdmissivel,
                                                                   CorDoInspetor::NaoConsistente}))
            << lado;
        for (const TFormaNaCelula& forma : formas)
            for (const TPontoNaCelula& p : forma.Pontos) {
                EXPECT_GE(p.X, 0) << lado;
                EXPECT_LE(p.X, lado) << lado;
                EXPECT_LE(p.Y, lado / 2 + 4) << lado;
            }
    }
}

TEST(EscalaDoCalor, CoresDoClaroAoEscuro) {
    EXPECT_EQ(CorDoCalor(1, 2000), CorDoInspetor::CalorPouco);
    EXPECT_EQ(CorDoCalor(2000, 2000), CorDoInspetor::CalorMuito);
    EXPECT_EQ(CorDaParteDoCalor(0.5), Rgb(198, 123, 120));
}

// Every mark the field can draw has its entry: each fate of a candidate, each thing
// on a cell, each frame, the margin, the path, the route and the heat.
TEST(LegendaDoInspetor, NomeiaCadaMarcaDoCampo) {
    const TLegendaDoInspetor& legenda = LegendaDoInspetor();
    ASSERT_EQ(legenda.Grupos.size(), 2u);
    std::set<std::string> marcas;
    std::set<AmostraDaLegenda> amostras;
    bool margem = false;
    for (const TEntradaDaLegenda& entrada : legenda.Grupos[0].Entradas) {
        amostras.insert(entrada.Amostra);
        margem |= entrada.ForaDoCampo;
        if (entrada.Vista.Candidato) marcas.insert(std::string(MarcaDoDestino(entrada.Vista.Destino)));
        for (const TCoisaDaCelula& coisa : CoisasDaCelula)
            if (entrada.Vista.*coisa.Campo) marcas.insert("coisa " + std::to_string(static_cast<uint32_t>(coisa.Cor)));
        for (const TMolduraDaCelula& moldura : MoldurasDaCelula)
            if (entrada.Vista.*moldura.Campo)
                marcas.insert("moldura " + std::to_string(static_cast<uint32_t>(moldura.Cor)));
        for (const TCoisaDaCelula& achado : AchadosDaCelula)
            if (entrada.Vista.*achado.Campo)
                marcas.insert("achado " + std::to_string(static_cast<uint32_t>(achado.Cor)));
    }
    EXPECT_TRUE(margem);
    EXPECT_EQ(amostras, (std::set<AmostraDaLegenda>{AmostraDaLegenda::Celula, AmostraDaLegenda::Caminho,
                                                    AmostraDaLegenda::Rota, AmostraDaLegenda::Calor}));
    EXPECT_EQ(marcas.size(), 5 + CoisasDaCelula.size() + MoldurasDaCelula.size() + AchadosDaCelula.size())
        << "✓ = A C B, discs, frames, findings";
    for (const TEntradaDaLegenda& entrada : legenda.Grupos[1].Entradas)
        EXPECT_EQ(entrada.Amostra, AmostraDaLegenda::Cor) << entrada.Texto;
}

}  // namespace
