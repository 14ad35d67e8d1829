#pragma once
#include <cstdint>
#include <string>

#include "runner/relato.h"
#include "ui/janela_memoria.h"

namespace tardomil {

// The window of tardomil-sim: an in-memory window whose every paint, message and
// error box is told to a relato as it happens. Messages are acknowledged at once
// and kept nowhere else, so a long run does not pile them up.
class TJanelaSimulador : public TJanelaMemoria {
public:
    explicit TJanelaSimulador(TRelato& relato) : relato_(relato) {}

    // Told as one event rather than 375 paints.
    void LimpaCampo() override;
    void Mensagem(const std::string& texto) override;

protected:
    void PintaCelulaDoCampo(int32_t X, int32_t Y, TColor cor) override;
    void CaixaDeErro(const std::string& texto) override;

private:
    TRelato& relato_;
    bool limpando_ = false;
};

}  // namespace tardomil
