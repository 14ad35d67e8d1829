// SPDX-License-Identifier: GPL-3.0-or-later
#include "relatos/filme_campo.h"

namespace tardomil {

// Turns what the window reports into a list of timed pictures. Painting only changes campo_ and
// sets pintado_; the next pause or message goes through Parou, which stores the field as a picture
// and gives it the time. Comeca has to run before each match, or the earlier pictures stay in the
// list.
void TFilmeDoCampo::Comeca(const GradeDoCampo& campo) {
    campo_ = campo;
    pintado_ = false;
    cortado_ = false;
    quadros_.clear();
}

std::vector<TQuadroDoFilme> TFilmeDoCampo::Quadros() const {
    // A copy, so that the picture still being painted can be added without ending it in quadros_.
    std::vector<TQuadroDoFilme> quadros = quadros_;
    if (pintado_ && !cortado_) quadros.push_back({campo_, MensagemMs});
    return quadros;
}

void TFilmeDoCampo::CampoLimpo() {
    for (auto& coluna : campo_) coluna.fill(clGreen);
    pintado_ = true;
}

void TFilmeDoCampo::CelulaPintada(int32_t X, int32_t Y, TColor cor) {
    campo_[static_cast<size_t>(X)][static_cast<size_t>(Y)] = cor;
    pintado_ = true;
}

void TFilmeDoCampo::MensagemMostrada(const std::string&) { Parou(MensagemMs); }

void TFilmeDoCampo::ErroMostrado(const std::string&) { Parou(MensagemMs); }

void TFilmeDoCampo::Pausou(uint32_t milissegundos) { Parou(milissegundos); }

void TFilmeDoCampo::Parou(uint32_t milissegundos) {
    if (cortado_) return;
    if (pintado_) {
        if (quadros_.size() == QuadrosMaximos) {
            cortado_ = true;
            return;
        }
        quadros_.push_back({campo_, 0});
        pintado_ = false;
    }
    // A pause with nothing painted lengthens the last picture: 100 ms, then 50 ms, make 150.
    if (!quadros_.empty()) quadros_.back().Milissegundos += milissegundos;
}

}  // namespace tardomil
