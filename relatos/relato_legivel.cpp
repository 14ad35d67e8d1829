// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/relato_legivel.h"

#include <string>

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

std::string ComSinal(int32_t valor) {
    std::string texto = valor > 0 ? "+" : "";
    return texto += std::to_string(valor);
}

std::string Velocidade(int32_t Dx, int32_t Dy) { return Par(ComSinal(Dx), ComSinal(Dy)); }

std::string Bola(const TBola& bola) {
    std::string texto = "Bola em " + Celula(bola.X, bola.Y);
    if (bola.Dx == 0 && bola.Dy == 0) return texto + ", parada.";
    return texto + ", em voo a " + Velocidade(bola.Dx, bola.Dy) + " por passo.";
}

std::string Adversarios(const TListaObjetos<TAdversario>& adversarios) {
    if (adversarios.Count() == 0) return "Nenhum adversário.";
    std::string texto = adversarios.Count() == 1 ? "Adversário:" : "Adversários:";
    for (int32_t i = 0; i < adversarios.Count(); ++i) {
        const TAdversario& a = adversarios.Items(i);
        texto += (i == 0 ? " " : "; ") + Celula(a.X, a.Y) + " indo " + Velocidade(a.Dx, a.Dy);
    }
    return texto + ".";
}

// "0", or "3 (rota 2, espera 0, chute_parado 0, voo 1; chegada 2, cruzamento 1)".
std::string ContagemPorTipo(const TContagemColisoes& colisoes) {
    std::string texto = std::to_string(colisoes.Total());
    if (colisoes.Total() == 0) return texto;
    const auto tipos = colisoes.PorTipo();
    for (size_t i = 0; i < tipos.size(); ++i) {
        texto += i == 0 ? " (" : i == kPassosDaColisao.size() ? "; " : ", ";
        (texto += tipos[i].first) += ' ';
        texto += std::to_string(tipos[i].second);
    }
    return texto += ')';
}

std::string Passos(int32_t n) { return std::to_string(n) + (n == 1 ? " passo" : " passos"); }

}  // namespace

TRelatoLegivel::TRelatoLegivel(std::ostream& saida, bool cores) : saida_(saida), cores_(cores) {
    for (auto& coluna : grade_) coluna.fill(clGreen);
}

void TRelatoLegivel::Comecou(const TOpcoesEscolhidas& opcoes, uint32_t relogioInicial) {
    if (opcoes.Atualizar)
        saida_ << "Atualização do campo\n";
    else
        saida_ << "Partida com o relógio começando em " << relogioInicial << " ms (repita com --semente "
               << relogioInicial << ")\nPlanejador: " << NomeDaVariante(opcoes.Variante) << ".\n";
    partida_ = !opcoes.Atualizar;
    saida_ << LegendaDoCampo() << '\n';
}

void TRelatoLegivel::CampoLimpo() {
    for (auto& coluna : grade_) coluna.fill(clGreen);
    campoAlterado_ = true;
}

void TRelatoLegivel::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    grade_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
    campoAlterado_ = true;
}

void TRelatoLegivel::MensagemMostrada(const std::string& texto) { saida_ << "» " << texto << '\n'; }

void TRelatoLegivel::ErroMostrado(const std::string& texto) { saida_ << "Erro: " << texto << '\n'; }

void TRelatoLegivel::BuscaFeita(const TBuscaA& busca) {
    // Before the first search the field shows the scene as loaded.
    if (buscas_++ == 0) MostraCampo("Cena inicial");
    passosDaRota_ = static_cast<int32_t>(CelulasDaRota(busca).size()) - 1;
    escolhas_ = busca.Escolhas();
}

void TRelatoLegivel::Colidiu(const TColisao& colisao) {
    colisoesDoCiclo_.push_back(colisao);
    colisoes_.Anota(colisao);
}

void TRelatoLegivel::CicloTerminado(const TArquivoDados& dados, int32_t ciclo, bool goleiroAtivo) {
    saida_ << "=== Ciclo " << ciclo << " ===\n";
    saida_ << "Robô em " << Celula(dados.Robo.X, dados.Robo.Y) << "; ";
    if (passosDaRota_ < 0)
        saida_ << "a última busca não achou rota";
    else
        saida_ << "última rota planejada: " << Passos(passosDaRota_);
    saida_ << " (" << escolhas_ << " nós escolhidos).\n";
    saida_ << Bola(dados.Bola) << '\n' << Adversarios(dados.Adversarios) << '\n';
    for (const TColisao& c : colisoesDoCiclo_)
        saida_ << "Colisão (" << NomeDoPasso(c.Passo) << "): o robô em " << Celula(c.Celula.X, c.Celula.Y)
               << (c.Cruzamento ? " trocou de célula com o adversário " : " com o adversário ") << c.Adversario + 1
               << ".\n";
    colisoesDoCiclo_.clear();
    if (goleiroAtivo)
        saida_ << "Goleiro em " << Celula(dados.Goleiro.X, dados.Goleiro.Y) << ".\n";
    else
        saida_ << "Sem goleiro.\n";
    MostraCampo("");
}

void TRelatoLegivel::Terminou(Desfecho desfecho) {
    if (campoAlterado_) MostraCampo("Campo final");
    saida_ << "Resultado: " << FraseDoDesfecho(desfecho) << '\n';
    if (partida_) saida_ << "Colisões com adversários: " << ContagemPorTipo(colisoes_) << ".\n";
    saida_.flush();
}

void TRelatoLegivel::MostraCampo(std::string_view titulo) {
    if (!titulo.empty()) saida_ << titulo << '\n';
    saida_ << DesenhaCampo(grade_, cores_) << '\n';
    campoAlterado_ = false;
}

}  // namespace tardomil
