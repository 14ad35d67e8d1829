/*
 * Turns a command's window events into stretches: paints gather in the last one until a message,
 * an error, processed events or a pause closes it and opens an empty one. Trechos starts with one
 * stretch and its users must leave one in it, since back() needs an element. Each event is
 * recorded first and then passed to the next listener, if there is one.
 */
#include "web/gravador_esperas.h"

namespace tardomil {

void TGravadorEsperas::Fecha(EsperaWeb espera) {
    Trechos.back().Espera = std::move(espera);
    Trechos.emplace_back();
}

void TGravadorEsperas::CampoLimpo() {
    Trechos.back().Pinturas.push_back({.Limpa = true});
    if (seguinte_) seguinte_->CampoLimpo();
}

void TGravadorEsperas::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    Trechos.back().Pinturas.push_back({.X = X, .Y = Y, .Cor = cor});
    if (seguinte_) seguinte_->CelulaPintada(X, Y, cor);
}

void TGravadorEsperas::MensagemMostrada(const std::string& texto) {
    Fecha({.Tipo = EsperaWeb::TTipo::Mensagem, .Texto = texto});
    if (seguinte_) seguinte_->MensagemMostrada(texto);
}

void TGravadorEsperas::ErroMostrado(const std::string& texto) {
    Fecha({.Tipo = EsperaWeb::TTipo::Erro, .Texto = texto});
    if (seguinte_) seguinte_->ErroMostrado(texto);
}

void TGravadorEsperas::EventosProcessados() {
    Fecha({.Tipo = EsperaWeb::TTipo::Eventos});
    if (seguinte_) seguinte_->EventosProcessados();
}

void TGravadorEsperas::Pausou(uint32_t milissegundos) {
    Fecha({.Tipo = EsperaWeb::TTipo::Pausa, .Milissegundos = milissegundos});
    if (seguinte_) seguinte_->Pausou(milissegundos);
}

}  // namespace tardomil
