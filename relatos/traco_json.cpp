// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/traco_json.h"

#include <nlohmann/json.hpp>

#include "inspecao/explicacao.h"
#include "planner/noh.h"
#include "relatos/em_portugues.h"
#include "relatos/versao.h"
#include "simulation/busca_repetida.h"

namespace tardomil {

namespace {

using json = nlohmann::ordered_json;

json Celula(const TEstado& celula) { return json::array({celula.X, celula.Y}); }

// H and F as the open list compares them, in thousandths: a whole number as an
// integer, so that the named heuristics write what they always wrote.
json Milesimos(double valor) {
    // For 5.0 the count is 5000 and the result the integer 5; for 5.25 it is 5250 and the result
    // 5.25.
    const int64_t milesimos = TNOH::EmMilesimos(valor);
    if (milesimos % 1000 == 0) return milesimos / 1000;
    return static_cast<double>(milesimos) / 1000;
}

template <typename Celulas>
json ListaDeCelulas(const Celulas& celulas) {
    json lista = json::array();
    for (const TEstado& celula : celulas) lista.push_back(Celula(celula));
    return lista;
}

// A stable word for tools; the Portuguese reason goes beside it.
std::string_view PalavraDoDestino(DestinoCandidato destino) {
    // These words are part of the trace's format, so changing one breaks whatever reads it. With
    // no default case, a compiler that checks switches over enums can point out a new value left
    // out here; such a value would be written as an empty word.
    switch (destino) {
        case DestinoCandidato::Novo: return "novo";
        case DestinoCandidato::Objetivo: return "objetivo";
        case DestinoCandidato::Repetido: return "repetido";
        case DestinoCandidato::RecusaBola: return "bola";
        case DestinoCandidato::RecusaChegada: return "chegada";
        case DestinoCandidato::RecusaCruzamento: return "cruzamento";
    }
    return "";
}

json Candidato(const TCandidatoRegistrado& candidato) {
    // A kept candidate has a null motivo, so the key is there either way. Both arms are wrapped in
    // json because the conditional operator needs a common type.
    return {{"x", candidato.Celula.X},
            {"y", candidato.Celula.Y},
            {"destino", PalavraDoDestino(candidato.Destino)},
            {"motivo", EhMantido(candidato.Destino) ? json(nullptr) : json(TextoDoDestino(candidato.Destino))}};
}

json Escolha(const TEscolhaRegistrada& escolha) {
    json candidatos = json::array();
    for (const TCandidatoRegistrado& candidato : escolha.Candidatos) candidatos.push_back(Candidato(candidato));
    // A negative Pai means that the node has no parent and is written as null, so that readers
    // never take it for an index.
    return {{"x", escolha.Noh.Celula.X},
            {"y", escolha.Noh.Celula.Y},
            {"g", escolha.Noh.G},
            {"h", Milesimos(escolha.Noh.H)},
            {"f", Milesimos(escolha.Noh.F)},
            {"pai", escolha.Pai < 0 ? json(nullptr) : json(escolha.Pai)},
            {"abertos", escolha.TamanhoAbertos},
            {"candidatos", std::move(candidatos)}};
}

json Recusas(const TRegistroBusca& busca) {
    json recusas = json::array();
    for (const TRecusaContada& recusa : ContaRecusas(busca))
        recusas.push_back({{"x", recusa.Celula.X},
                           {"y", recusa.Celula.Y},
                           {"destino", PalavraDoDestino(recusa.Destino)},
                           {"vezes", recusa.Vezes}});
    return recusas;
}

json Busca(const TBuscaNaPartida& entrada) {
    const TRegistroBusca& busca = entrada.Busca;
    json escolhidos = json::array();
    for (const TEscolhaRegistrada& escolha : busca.Escolhas) escolhidos.push_back(Escolha(escolha));
    // A route is written only when the search ended with one. Any other end gives null, which a
    // reader can tell from an empty list.
    return {{"escolhas", entrada.Escolhas},
            {"resultado", PalavraDoFimDaBusca(busca.Fim)},
            {"rota", busca.Fim == FimDaBusca::Rota ? ListaDeCelulas(busca.Rota) : json(nullptr)},
            {"explicacao", ExplicaBusca(entrada)},
            {"recusas", Recusas(busca)},
            {"escolhidos", std::move(escolhidos)}};
}

json Colisoes(const std::vector<TColisao>& colisoes) {
    json lista = json::array();
    for (const TColisao& c : colisoes)
        lista.push_back({{"x", c.Celula.X},
                         {"y", c.Celula.Y},
                         {"adversario", c.Adversario},
                         {"tipo", NomeDoEncontro(c)},
                         {"passo", NomeDoPasso(c.Passo)}});
    return lista;
}

json Cena(const TCenaRegistrada& cena) {
    json adversarios = json::array();
    // Four bare numbers become the array [x, y, dx, dy]: the library takes a braced list for an
    // object only when every element is a pair that begins with a string.
    for (const TAdversario& a : cena.Adversarios) adversarios.push_back({a.X, a.Y, a.Dx, a.Dy});
    return {{"robo", Celula(cena.Robo)},
            {"bola", json::array({cena.Bola.X, cena.Bola.Y})},
            {"goleiro", cena.Goleiro ? json::array({cena.Goleiro->X, cena.Goleiro->Y}) : json(nullptr)},
            {"adversarios", std::move(adversarios)},
            {"alvos", ListaDeCelulas(cena.Alvos)},
            {"objetivo", Celula(cena.Objetivo)}};
}

}  // namespace

// Opens the object and its "ciclos" array, which only Termina closes. The output is valid JSON
// only after this, any number of EscreveBusca calls and then a single Termina. The stream is held
// by reference and must outlive the object.
TTracoJson::TTracoJson(std::ostream& saida) : saida_(saida) { saida_ << "{\"ciclos\":["; }

void TTracoJson::Acompanha(TRegistroPartida& registro) {
    registro.EscolhasGuardadas = 0;
    // The callback holds this, so the object must stay alive, and at the same address, for as long
    // as the record may complete searches. The assignment replaces a callback set earlier, so a
    // record has one follower at a time.
    registro.AoCompletar = [this](const TBuscaNaPartida& busca) { EscreveBusca(busca); };
}

void TTracoJson::EscreveBusca(const TBuscaNaPartida& entrada) {
    const TEmPortugues emPortugues;
    json ciclo = {{"ciclo", entrada.Ciclo}, {"voo", entrada.Voo}};
    // The scene's keys are merged into the entry itself, not nested under "cena" as Termina does.
    // The json type keeps insertion order, so the order of these statements is the order of the
    // keys in the output.
    ciclo.update(Cena(entrada.Cena));
    ciclo["busca"] = Busca(entrada);
    ciclo["passo"] = entrada.Passo ? Celula(*entrada.Passo) : json(nullptr);
    ciclo["colisoes"] = Colisoes(entrada.Colisoes);
    // The totals Termina writes are built up here, search by search, and so cover exactly the
    // searches that passed through this method.
    for (const TColisao& colisao : entrada.Colisoes) colisoes_.Anota(colisao);
    // The separator goes before each entry, so no comma trails and nobody needs to know which
    // search is the last. dump without an indent escapes line breaks inside strings, which keeps
    // each entry on one line.
    saida_ << (primeira_ ? "\n" : ",\n") << ciclo.dump();
    primeira_ = false;
}

void TTracoJson::Termina(const TRegistroPartida& registro, Desfecho desfecho, const TProcedenciaDoTraco* procedencia) {
    json cena = registro.Cena() ? Cena(*registro.Cena()) : json(nullptr);
    // The goal's [x, y1, y2] is added only to the loaded scene; the entries for each search do not
    // carry it.
    if (registro.Cena()) {
        const TCenaRegistrada& carregada = *registro.Cena();
        cena["gol"] = {carregada.GolX, carregada.GolY1, carregada.GolY2};
    }
    if (procedencia) {
        // Without a scene loaded, its keys are there all the same, each null.
        if (cena.is_null())
            for (const char* chave : {"robo", "bola", "goleiro", "adversarios", "alvos", "objetivo", "gol"})
                cena[chave] = nullptr;
        // dump throws on a string that is not valid UTF-8, so the text and arguments must be in
        // that encoding by the time they arrive here.
        cena["texto"] = procedencia->Texto;
        cena["opcoes"] = procedencia->Argumentos;
        cena["semente"] = procedencia->Semente;
        cena["planejador"] = NomeDoPlanejador(procedencia->Variante.Planejador);
        cena["heuristica"] = NomeDaHeuristica(procedencia->Variante);
        cena["versao"] = VersaoDoPrograma();
        cena["eventos_sha256"] = procedencia->Sha256DosEventos;
    }
    json colisoes = {{"total", colisoes_.Total()}};
    for (const auto& [tipo, quantas] : colisoes_.PorTipo()) colisoes[std::string(tipo)] = quantas;
    // The outcome word goes through json just to be quoted and escaped like the other strings.
    saida_ << "\n],\"cena\":" << cena.dump() << ",\"colisoes\":" << colisoes.dump()
           << ",\"fim\":" << json(PalavraDoDesfecho(desfecho)).dump() << "}\n";
    // Flushing now means that a failed write already shows in the stream's state when the caller
    // gets control back.
    saida_.flush();
}

void EscreveTraco(std::ostream& saida, const TRegistroPartida& registro, Desfecho desfecho, int32_t limiteBusca,
                  TVariantePlanejador variante, const TProcedenciaDoTraco* procedencia) {
    TTracoJson traco(saida);
    for (const TBuscaNaPartida& entrada : registro.Buscas()) {
        if (!entrada.DetalheDescartado) {
            traco.EscreveBusca(entrada);
            continue;
        }
        // The record is const, so the search is redone on a copy. Only Busca is replaced: the
        // cycle, the step and the collisions stay as the match recorded them. limiteBusca and
        // variante must therefore be the match's own, or the entry would show a search that does
        // not lead to its recorded step.
        TBuscaNaPartida inteira = entrada;
        inteira.Busca = RepeteBusca(entrada.Cena, limiteBusca, variante);
        inteira.DetalheDescartado = false;
        traco.EscreveBusca(inteira);
    }
    traco.Termina(registro, desfecho, procedencia);
}

}  // namespace tardomil
