// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/legenda_inspetor.h"

#include <utility>

#include "planner/registro_busca.h"

namespace tardomil {

namespace {

TEntradaDaLegenda Celula(TVistaCelula vista, std::string texto) {
    return {AmostraDaLegenda::Celula, vista, false, clGreen, std::move(texto)};
}

TEntradaDaLegenda Com(bool TVistaCelula::*marca, std::string texto) {
    TVistaCelula vista;
    vista.*marca = true;
    return Celula(vista, std::move(texto));
}

TEntradaDaLegenda NohComF(EstadoDoNoh noh, std::string texto) {
    TVistaCelula vista;
    vista.Noh = noh;
    vista.F = 7;
    return Celula(vista, std::move(texto));
}

TEntradaDaLegenda Candidato(DestinoCandidato destino, std::string texto) {
    TVistaCelula vista;
    vista.Candidato = true;
    vista.Destino = destino;
    return Celula(vista, std::move(texto));
}

TEntradaDaLegenda Recusa(DestinoCandidato destino) {
    std::string texto = "Candidato recusado: ";
    texto += TextoDoDestino(destino);
    return Candidato(destino, std::move(texto));
}

TEntradaDaLegenda Espera() {
    TVistaCelula vista;
    vista.Esperas = 2;
    return Celula(vista, "Espera: o robô fica parado na célula (quantos passos)");
}

TEntradaDaLegenda Amostra(AmostraDaLegenda amostra, std::string texto) {
    return {amostra, {}, false, clGreen, std::move(texto)};
}

TEntradaDaLegenda Cor(TColor cor, std::string texto) {
    return {AmostraDaLegenda::Cor, {}, false, cor, std::move(texto)};
}

TLegendaDoInspetor Monta() {
    TLegendaDoInspetor legenda;
    legenda.Explicacao =
        "Cada nó é uma célula num tempo t. G: passos desde o robô (é também o tempo t). "
        "H: a estimativa da heurística (a do programa: colunas mais linhas até a posição de chute mais próxima). "
        "F = G + H: a busca escolhe sempre o nó aberto de menor F. "
        "Nó aberto: gerado e à espera na lista aberta; nó fechado: já escolhido. "
        "O campo mostra uma camada de tempo t de cada vez: os nós com G = t e os adversários previstos em t.";
    TEntradaDaLegenda margem = Celula({}, "Margem fora do campo: nós que a busca gerou além das bordas");
    margem.ForaDoCampo = true;
    legenda.Grupos.push_back(
        {"Marcas do inspetor",
         {
             NohComF(EstadoDoNoh::Fechado, "Nó fechado na camada t, com seu F"),
             NohComF(EstadoDoNoh::Aberto, "Nó aberto na camada t, com seu F"),
             Com(&TVistaCelula::EscolhaAtual, "Escolha atual do reprodutor"),
             Amostra(AmostraDaLegenda::Caminho, "Caminho do robô até a escolha atual, pelos pais"),
             Espera(),
             Amostra(AmostraDaLegenda::Rota, "Rota encontrada (na última escolha, ou com \"Mostrar rota final\")"),
             Com(&TVistaCelula::RotaNoTempo, "Célula da rota na camada t"),
             Candidato(DestinoCandidato::Novo, "Candidato da escolha atual, em t + 1, mantido como nó aberto"),
             Candidato(DestinoCandidato::Repetido, "Candidato repetido: o estado (célula, G) já existia"),
             Recusa(DestinoCandidato::RecusaChegada),
             Recusa(DestinoCandidato::RecusaCruzamento),
             Recusa(DestinoCandidato::RecusaBola),
             Com(&TVistaCelula::AdversarioDepois,
                 "Adversário previsto em t + 1 da escolha atual, onde seus candidatos estão"),
             Com(&TVistaCelula::Adversario, "Adversário previsto na camada t"),
             Com(&TVistaCelula::Robo, "Robô, onde a busca começa"),
             Com(&TVistaCelula::Bola, "Bola"),
             Com(&TVistaCelula::Goleiro, "Goleiro"),
             Com(&TVistaCelula::NaoAdmissivel,
                 "Achado: H passa dos passos que de fato faltam (heurística não admissível)"),
             Com(&TVistaCelula::NaoConsistente,
                 "Achado: H cai mais de 1 num passo que custa 1 (heurística não consistente)"),
             Com(&TVistaCelula::Alvo, "Posição de chute (H = 0)"),
             Com(&TVistaCelula::Objetivo, "Célula objetivo da busca com a bola em voo"),
             margem,
             Amostra(AmostraDaLegenda::Calor, "Calor: de uma escolha na célula até o máximo"),
         }});
    legenda.Grupos.push_back({"Cores do campo principal",
                              {
                                  Cor(clGreen, "Campo vazio"),
                                  Cor(clBlack, "Gol"),
                                  Cor(clLime, "Rota planejada (\"Mostrar Rota Planejada\")"),
                                  Cor(clAqua, "Rastro do robô"),
                                  Cor(clPurple, "Rastro dos adversários"),
                                  Cor(clSilver, "Rastro da bola"),
                                  Cor(clOlive, "Rastro do goleiro"),
                              }});
    return legenda;
}

}  // namespace

const TLegendaDoInspetor& LegendaDoInspetor() {
    static const TLegendaDoInspetor legenda = Monta();
    return legenda;
}

}  // namespace tardomil
