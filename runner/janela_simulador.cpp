/*
 * Passes window events on to relato_; painting and clearing run the base class first, and
 * limpando_ mutes single paints during a clear, which is then told once.
 */
#include "runner/janela_simulador.h"

namespace tardomil {

void TJanelaSimulador::LimpaCampo() {
    limpando_ = true;
    TJanelaMemoria::LimpaCampo();
    limpando_ = false;
    relato_.CampoLimpo();
}

void TJanelaSimulador::Mensagem(const std::string& texto) { relato_.MensagemMostrada(texto); }

void TJanelaSimulador::PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) {
    TJanelaMemoria::PintaCelulaDoCampo(X, Y, cor);
    if (!limpando_) relato_.CelulaPintada(X, Y, cor);
}

void TJanelaSimulador::CaixaDeErro(const std::string& texto) { relato_.ErroMostrado(texto); }

}  // namespace tardomil
