// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/carrega_cena.h"

#include <algorithm>
#include <cstdint>


namespace tardomil {

namespace {

class TPintorDaLeitura : public TOuvinteLeitura {
public:
    explicit TPintorDaLeitura(TJanela& janela) : janela_(janela) {}

    void RoboLido(const TEstado& robo) override { janela_.PintaCelula(robo.X, robo.Y, clBlue); }
    void BolaLida(const TBola& bola) override { janela_.PintaCelula(bola.X, bola.Y, clWhite); }

    void GoleiroLido(const TGoleiro& goleiro) override {
        // A goalkeeper at (0, 0) means there is none, whatever the check box says.
        janela_.GoleiroAtivo = GoleiroNoCampo(goleiro) && janela_.Marcada(Caixa::CBGoleiro);
        if (janela_.GoleiroAtivo) janela_.PintaCelula(goleiro.X, goleiro.Y, clMaroon);
    }

    void GolLido(const TArquivoDados& dados) override {
        // Only rows on the field can show; walking a mouth of billions of rows would hang.
        const int64_t primeira = std::max<int64_t>(dados.GolY1, 0);
        const int64_t ultima = std::min<int64_t>(dados.GolY2, TJanela::Linhas - 1);
        for (int64_t y = primeira; y <= ultima; ++y)
            janela_.PintaCelula(dados.GolX2, static_cast<int32_t>(y), clBlack);
    }

    void AdversarioLido(const TAdversario& adversario) override {
        janela_.PintaCelula(adversario.X, adversario.Y, clRed);
    }

private:
    TJanela& janela_;
};

}  // namespace

TLeituraDaConfiguracao CarregaCena(TJanela& janela, const std::vector<std::string>& linhas, TArquivoDados& dados) {
    janela.LimpaCampo();
    TPintorDaLeitura pintor(janela);
    return LeConfiguracao(linhas, dados, pintor);
}

}  // namespace tardomil
