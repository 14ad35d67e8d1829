// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/relato_legivel.h"

#include <string>

#include "idioma/formata.h"
#include "idioma/idioma.h"
#include "simulation/rota.h"

namespace tardomil {

namespace {

// Written with appends: GCC 12 warns falsely on a literal + a temporary string.
std::string Par(const std::string& a, const std::string& b) {
    std::string texto = "(";
    texto += a;
    texto += ", ";
    texto += b;
    texto += ")";
    return texto;
}

std::string Celula(int32_t X, int32_t Y) { return Par(std::to_string(X), std::to_string(Y)); }

// Only positive values get a sign added: 0 stays "0" and to_string writes the minus itself, so a
// velocity of 1 and -1 shows as "(+1, -1)".
std::string ComSinal(int32_t valor) {
    std::string texto = valor > 0 ? "+" : "";
    return texto += std::to_string(valor);
}

std::string Velocidade(int32_t Dx, int32_t Dy) { return Par(ComSinal(Dx), ComSinal(Dy)); }

std::string Bola(const TBola& bola) {
    // Both components must be 0 for the ball to be still; one moving along a single axis, as (+1,
    // 0), is in flight.
    if (bola.Dx == 0 && bola.Dy == 0) return Formata(Tr("Bola em %1, parada."), Celula(bola.X, bola.Y));
    return Formata(Tr("Bola em %1, em voo a %2 por passo."), Celula(bola.X, bola.Y), Velocidade(bola.Dx, bola.Dy));
}

std::string Adversarios(const TListaObjetos<TAdversario>& adversarios) {
    if (adversarios.Count() == 0) return std::string(Tr("Nenhum adversário."));
    std::string lista;
    for (int32_t i = 0; i < adversarios.Count(); ++i) {
        const TAdversario& a = adversarios.Items(i);
        if (i > 0) lista += "; ";
        lista += Formata(Tr("%1 indo %2"), Celula(a.X, a.Y), Velocidade(a.Dx, a.Dy));
    }
    // One opponent and several have separate whole sentences, so each can be translated by itself.
    return Formata(adversarios.Count() == 1 ? Tr("Adversário: %1.") : Tr("Adversários: %1."), lista);
}

// "0", or "3 (rota 2, espera 0, chute_parado 0, voo 1; chegada 2, cruzamento 1)".
std::string ContagemPorTipo(const TContagemColisoes& colisoes) {
    std::string texto = std::to_string(colisoes.Total());
    if (colisoes.Total() == 0) return texto;
    const auto tipos = colisoes.PorTipo();
    for (size_t i = 0; i < tipos.size(); ++i) {
        // PorTipo lists the steps first and the kinds of collision after them, so the entry at
        // kPassosDaColisao.size() opens the second group and gets the semicolon. In the example
        // above that is entry 4, chegada.
        texto += i == 0 ? " (" : i == kPassosDaColisao.size() ? "; " : ", ";
        (texto += Tr(tipos[i].first)) += ' ';
        texto += std::to_string(tipos[i].second);
    }
    return texto += ')';
}

std::string Passos(int32_t n) { return Formata(n == 1 ? Tr("%1 passo") : Tr("%1 passos"), n); }

}  // namespace

TRelatoLegivel::TRelatoLegivel(std::ostream& saida, bool cores) : saida_(saida), cores_(cores) {
    // Same state as CampoLimpo leaves, so that a field drawn before any cell is painted has a
    // colour everywhere.
    for (auto& coluna : grade_) coluna.fill(clGreen);
}

void TRelatoLegivel::Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) {
    if (opcoes.Atualizar)
        saida_ << Tr("Atualização do campo") << '\n';
    else
        saida_ << Formata(Tr("Partida com o relógio começando em %1 ms (repita com --semente %1)"), relogioInicial)
               << '\n'
               << Formata(Tr("Planejador: %1."), NomeDaVariante(opcoes.Variante)) << '\n';
    // Terminou reads this to print the collision total for a match and leave it out for a field
    // update.
    partida_ = !opcoes.Atualizar;
    saida_ << LegendaDoCampo() << '\n';
}

void TRelatoLegivel::CampoLimpo() {
    for (auto& coluna : grade_) coluna.fill(clGreen);
    // The drawing on show is now out of date; MostraCampo clears the mark.
    campoAlterado_ = true;
}

void TRelatoLegivel::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    // X picks the column and Y the cell within it. Both must lie inside the grid, as neither is
    // checked here.
    grade_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
    campoAlterado_ = true;
}

// The window hands its messages over in Portuguese, as the event log records them.
void TRelatoLegivel::MensagemMostrada(const std::string& texto) { saida_ << "» " << Tr(texto) << '\n'; }

void TRelatoLegivel::ErroMostrado(const std::string& texto) { saida_ << Formata(Tr("Erro: %1"), Tr(texto)) << '\n'; }

void TRelatoLegivel::BuscaFeita(const TBuscaA& busca) {
    // Before the first search the field shows the scene as loaded.
    if (buscas_++ == 0) MostraCampo(Tr("Cena inicial"));
    // A route of 8 cells is 7 steps. An empty one gives -1, which CicloTerminado reads as no
    // route; the cast comes before the subtraction so that the result is signed. A later search in
    // the same cycle replaces both figures.
    passosDaRota_ = static_cast<int32_t>(CelulasDaRota(busca).size()) - 1;
    escolhas_ = busca.Escolhas();
}

void TRelatoLegivel::Colidiu(const TColisao& colisao) {
    // Kept twice: the list gives this cycle its sentences and is then emptied, while the count
    // runs on to the total in Terminou.
    colisoesDoCiclo_.push_back(colisao);
    colisoes_.Anota(colisao);
}

void TRelatoLegivel::CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) {
    saida_ << Formata(Tr("=== Ciclo %1 ==="), ciclo) << '\n';
    const std::string robo = Celula(dados.Robo.X, dados.Robo.Y);
    // Tests below 0 and not 0, since a route of 0 steps is still a route.
    if (passosDaRota_ < 0)
        saida_ << Formata(Tr("Robô em %1; a última busca não achou rota (%2 nós escolhidos)."), robo, escolhas_);
    else
        saida_ << Formata(Tr("Robô em %1; última rota planejada: %2 (%3 nós escolhidos)."), robo, Passos(passosDaRota_),
                          escolhas_);
    saida_ << '\n' << Bola(dados.Bola) << '\n' << Adversarios(dados.Adversarios) << '\n';
    // Opponents are indexed from 0 but shown from 1, so index 0 prints as opponent 1.
    for (const TColisao& c : colisoesDoCiclo_)
        saida_ << Formata(c.Cruzamento ? Tr("Colisão (%1): o robô em %2 trocou de célula com o adversário %3.")
                                       : Tr("Colisão (%1): o robô em %2 com o adversário %3."),
                          Tr(NomeDoPasso(c.Passo)), Celula(c.Celula.X, c.Celula.Y), c.Adversario + 1)
               << '\n';
    // Without this the next cycle would report these collisions again.
    colisoesDoCiclo_.clear();
    if (goleiroAtivo)
        saida_ << Formata(Tr("Goleiro em %1."), Celula(dados.Goleiro.X, dados.Goleiro.Y)) << '\n';
    else
        saida_ << Tr("Sem goleiro.") << '\n';
    // The empty title leaves out the heading line. Drawing here also clears campoAlterado_, so
    // Terminou does not repeat this field if nothing is painted afterwards.
    MostraCampo("");
}

void TRelatoLegivel::Terminou(Desfecho desfecho) {
    // Draws the field once more only when a clear or a painted cell came after the last drawing.
    if (campoAlterado_) MostraCampo(Tr("Campo final"));
    saida_ << Formata(Tr("Resultado: %1"), FraseDoDesfecho(desfecho)) << '\n';
    if (partida_) saida_ << Formata(Tr("Colisões com adversários: %1."), ContagemPorTipo(colisoes_)) << '\n';
    saida_.flush();
}

// All drawing goes through here, which keeps campoAlterado_ true to what the reader has seen.
void TRelatoLegivel::MostraCampo(std::string_view titulo) {
    if (!titulo.empty()) saida_ << titulo << '\n';
    saida_ << DesenhaCampo(grade_, cores_) << '\n';
    campoAlterado_ = false;
}

}  // namespace tardomil
