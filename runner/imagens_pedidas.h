// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "relatos/campos_dos_ciclos.h"

namespace tardomil {

class TSaidaNomeada;

// One --imagem: the field at the end of that cycle, written to that SVG file.
struct TImagemPedida {
    int32_t Ciclo = 0;
    std::string Arquivo;
};

// Reads each value of --imagem, "CICLO:ARQUIVO.svg"; the reason in Portuguese when
// one cannot be read, names no SVG file, or goes where another output goes.
std::variant<std::vector<TImagemPedida>, std::string> LeImagensPedidas(const std::vector<std::string>& valores,
                                                                       const std::optional<std::string>& traco);

// The pictures of one run: each file is opened beside its name before the run, and
// put in place once the run has reached its cycle.
class TImagensDaPartida {
public:
    enum class TFim { Gravadas, FalhaDeGravacao, CicloNaoAlcancado };

    TImagensDaPartida(const std::vector<TImagemPedida>& pedidas, const std::vector<std::string>& cenarios);
    ~TImagensDaPartida();

    // Why a file cannot be written, in a sentence; empty when all are open.
    const std::string& Erro() const { return erro_; }
    // What watches the run for the fields of its cycles.
    TCamposDosCiclos& Campos() { return campos_; }

    // Writes the picture of every cycle the run reached and puts it in place; says on
    // standard error which cycle it never reached and which file failed.
    TFim Conclui(bool atualizacao);

private:
    std::vector<TImagemPedida> pedidas_;
    std::vector<std::unique_ptr<TSaidaNomeada>> saidas_;
    TCamposDosCiclos campos_;
    std::string erro_;
};

}  // namespace tardomil
