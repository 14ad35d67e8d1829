// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/legenda_inspetor.h"

#include <string_view>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "planner/registro_busca.h"

namespace tardomil {

namespace {

// The text is copied into the entry. That copy lets callers pass a view of a temporary string, as
// Recusa does with the result of Formata. ForaDoCampo starts false, and the margin's entry changes
// it afterwards.
TEntradaDaLegenda Celula(TVistaCelula vista, std::string_view texto) {
    return {AmostraDaLegenda::Celula, vista, false, clGreen, std::string(texto)};
}

// Takes a pointer to one of the boolean members of TVistaCelula, so a single helper serves every
// mark that is a plain flag. All else in the view keeps its default, and the sample shows that
// mark alone.
TEntradaDaLegenda Com(bool TVistaCelula::*marca, std::string_view texto) {
    TVistaCelula vista;
    vista.*marca = true;
    return Celula(vista, texto);
}

// The 7 is just a sample value, there so that the entry shows a node with a number on it. It is
// not computed from any search.
TEntradaDaLegenda NohComF(EstadoDoNoh noh, std::string_view texto) {
    TVistaCelula vista;
    vista.Noh = noh;
    vista.F = 7;
    return Celula(vista, texto);
}

// Destino is set together with the Candidato flag, as TModeloInspetor::MarcaCandidatos does for a
// real cell, so the sample carries the same pair of values.
TEntradaDaLegenda Candidato(DestinoCandidato destino, std::string_view texto) {
    TVistaCelula vista;
    vista.Candidato = true;
    vista.Destino = destino;
    return Celula(vista, texto);
}

// The reason comes from TextoDoDestino, the same source that the search's explanation and the
// candidate lists draw on, so a refusal reads alike in all of them. The reason is translated on
// its own and then placed into the translated frame.
TEntradaDaLegenda Recusa(DestinoCandidato destino) {
    return Candidato(destino, Formata(Tr("Candidato recusado: %1"), Tr(TextoDoDestino(destino))));
}

// Two waiting steps are a sample count. Esperas is a number and not a flag, which is why Com
// cannot build this entry.
TEntradaDaLegenda Espera() {
    TVistaCelula vista;
    vista.Esperas = 2;
    return Celula(vista, Tr("Espera: o robô fica parado na célula (quantos passos)"));
}

// For samples that are not a cell with marks: Vista stays at its defaults and Amostra says what to
// show.
TEntradaDaLegenda Amostra(AmostraDaLegenda amostra, std::string_view texto) {
    return {amostra, {}, false, clGreen, std::string(texto)};
}

// The one helper that sets Cor to something other than the clGreen the others put there.
TEntradaDaLegenda Cor(TColor cor, std::string_view texto) {
    return {AmostraDaLegenda::Cor, {}, false, cor, std::string(texto)};
}

// Every text passes through Tr while the legend is being built, so the result is fixed in the
// language of that moment. After a change of language the legend has to be built again.
TLegendaDoInspetor Monta() {
    TLegendaDoInspetor legenda;
    legenda.Explicacao = Tr(
        "Cada nó é uma célula num tempo t. G: passos desde o robô (é também o tempo t). "
        "H: a estimativa da heurística (a do programa: colunas mais linhas até a posição de chute mais próxima). "
        "F = G + H: a busca escolhe sempre o nó aberto de menor F. "
        "Nó aberto: gerado e à espera na lista aberta; nó fechado: já escolhido. "
        "O campo mostra uma camada de tempo t de cada vez: os nós com G = t e os adversários previstos em t.");
    // This entry has no mark in its view and differs from an empty cell by ForaDoCampo alone. No
    // helper sets that flag, so the entry is prepared here and then placed in the list below.
    TEntradaDaLegenda margem = Celula({}, Tr("Margem fora do campo: nós que a busca gerou além das bordas"));
    margem.ForaDoCampo = true;
    // The entries stand in the order written here. A new mark in TVistaCelula needs its own entry
    // in this list, since nothing derives the list from the type.
    legenda.Grupos.push_back(
        {std::string(Tr("Marcas do inspetor")),
         {
             NohComF(EstadoDoNoh::Fechado, Tr("Nó fechado na camada t, com seu F")),
             NohComF(EstadoDoNoh::Aberto, Tr("Nó aberto na camada t, com seu F")),
             Com(&TVistaCelula::EscolhaAtual, Tr("Escolha atual do reprodutor")),
             Amostra(AmostraDaLegenda::Caminho, Tr("Caminho do robô até a escolha atual, pelos pais")),
             Espera(),
             Amostra(AmostraDaLegenda::Rota, Tr("Rota encontrada (na última escolha, ou com \"Mostrar rota final\")")),
             Com(&TVistaCelula::RotaNoTempo, Tr("Célula da rota na camada t")),
             Candidato(DestinoCandidato::Novo, Tr("Candidato da escolha atual, em t + 1, mantido como nó aberto")),
             Candidato(DestinoCandidato::Repetido, Tr("Candidato repetido: o estado (célula, G) já existia")),
             Recusa(DestinoCandidato::RecusaChegada),
             Recusa(DestinoCandidato::RecusaCruzamento),
             Recusa(DestinoCandidato::RecusaBola),
             Com(&TVistaCelula::AdversarioDepois,
                 Tr("Adversário previsto em t + 1 da escolha atual, onde seus candidatos estão")),
             Com(&TVistaCelula::Adversario, Tr("Adversário previsto na camada t")),
             Com(&TVistaCelula::Robo, Tr("Robô, onde a busca começa")),
             Com(&TVistaCelula::Bola, Tr("Bola")),
             Com(&TVistaCelula::Goleiro, Tr("Goleiro")),
             Com(&TVistaCelula::NaoAdmissivel,
                 Tr("Achado: H passa dos passos que de fato faltam (heurística não admissível)")),
             Com(&TVistaCelula::NaoConsistente,
                 Tr("Achado: H cai mais de 1 num passo que custa 1 (heurística não consistente)")),
             Com(&TVistaCelula::Alvo, Tr("Posição de chute (H = 0)")),
             Com(&TVistaCelula::Objetivo, Tr("Célula objetivo da busca com a bola em voo")),
             margem,
             Amostra(AmostraDaLegenda::Calor, Tr("Calor: de uma escolha na célula até o máximo")),
         }});
    // These entries carry a colour and no view, unlike the cell samples of the first group.
    legenda.Grupos.push_back({std::string(Tr("Cores do campo principal")),
                              {
                                  Cor(clGreen, Tr("Campo vazio")),
                                  Cor(clBlack, Tr("Gol")),
                                  Cor(clLime, Tr("Rota planejada (\"Mostrar Rota Planejada\")")),
                                  Cor(clAqua, Tr("Rastro do robô")),
                                  Cor(clPurple, Tr("Rastro dos adversários")),
                                  Cor(clSilver, Tr("Rastro da bola")),
                                  Cor(clOlive, Tr("Rastro do goleiro")),
                              }});
    return legenda;
}

}  // namespace

// Nothing is kept between calls, so each one returns a fresh legend in the current language.
TLegendaDoInspetor LegendaDoInspetor() { return Monta(); }

}  // namespace tardomil
