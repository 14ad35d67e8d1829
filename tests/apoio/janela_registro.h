// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "janela/cores.h"
#include "memoria/janela_memoria.h"

namespace tardomil {

// An in-memory window that also keeps, in order, what the user would have seen:
// "X,Y clCor" for every paint inside the field, "msg <texto>", "eventos" and
// "pausa <ms>".
class TJanelaRegistro : public TJanelaMemoria, private TOuvinteJanela {
public:
    std::vector<std::string> Registro;

    TJanelaRegistro() { Ouvinte = this; }
    TJanelaRegistro(const TJanelaRegistro&) = delete;
    TJanelaRegistro& operator=(const TJanelaRegistro&) = delete;

private:
    void CampoLimpo() override {
        for (int32_t x = 0; x < Colunas; ++x)
            for (int32_t y = 0; y < Linhas; ++y) CelulaPintada(x, y, clGreen);
    }
    void CelulaPintada(int32_t X, int32_t Y, TColor cor) override {
        Registro.push_back(std::to_string(X) + "," + std::to_string(Y) + " " + std::string(NomeDaCor(cor)));
    }
    void MensagemMostrada(const std::string& texto) override { Registro.push_back("msg " + texto); }
    void EventosProcessados() override { Registro.push_back("eventos"); }
    void Pausou(uint32_t milissegundos) override { Registro.push_back("pausa " + std::to_string(milissegundos)); }
};

}  // namespace tardomil
