#pragma once
#include <string>
#include <vector>

#include "ui/cores.h"
#include "ui/janela_memoria.h"

namespace tardomil {

// An in-memory window that also keeps, in order, what the user would have seen:
// "X,Y clCor" for every paint inside the field, "msg <texto>", "eventos" and
// "pausa <ms>".
class TJanelaRegistro : public TJanelaMemoria {
public:
    std::vector<std::string> Registro;

    void Mensagem(const std::string& texto) override {
        Registro.push_back("msg " + texto);
        TJanelaMemoria::Mensagem(texto);
    }
    void ProcessaEventos() override {
        Registro.push_back("eventos");
        TJanelaMemoria::ProcessaEventos();
    }
    void Sleep(uint32_t milissegundos) override {
        Registro.push_back("pausa " + std::to_string(milissegundos));
        TJanelaMemoria::Sleep(milissegundos);
    }

protected:
    void PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) override {
        Registro.push_back(std::to_string(X) + "," + std::to_string(Y) + " " + std::string(NomeDaCor(cor)));
        TJanelaMemoria::PintaCelulaDoCampo(X, Y, cor);
    }
};

}  // namespace tardomil
