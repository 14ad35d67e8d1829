// SPDX-License-Identifier: GPL-3.0-or-later
#include "inspecao/escala_calor.h"

#include <algorithm>
#include <cmath>

#include "inspecao/cores_inspetor.h"

namespace tardomil {

// Turns a number of picks into a colour on a logarithmic scale, and chooses the numbers that label
// it. With a maximum of 1000, 10 picks give a third of the way; a maximum of 1 or less gives 1, as
// log(1) would divide by zero.
double ParteDoCalor(int32_t escolhas, int32_t maximo) {
    if (maximo <= 1) return 1;
    const double parte = std::log(std::max(escolhas, 1)) / std::log(maximo);
    return std::clamp(parte, 0.0, 1.0);
}

TColor CorDaParteDoCalor(double parte) {
    parte = std::clamp(parte, 0.0, 1.0);
    // The subtraction is done in int, so a falling channel works: halfway, red goes from 255 to
    // 198.
    auto canal = [parte](uint8_t pouco, uint8_t muito) {
        return static_cast<uint8_t>(std::lround(pouco + (muito - pouco) * parte));
    };
    constexpr TColor pouco = CorDoInspetor::CalorPouco;
    constexpr TColor muito = CorDoInspetor::CalorMuito;
    return Rgb(canal(Vermelho(pouco), Vermelho(muito)), canal(Verde(pouco), Verde(muito)),
               canal(Azul(pouco), Azul(muito)));
}

TColor CorDoCalor(int32_t escolhas, int32_t maximo) { return CorDaParteDoCalor(ParteDoCalor(escolhas, maximo)); }

// A power of ten within a factor of 3 of the maximum would sit on its label.
std::vector<int32_t> MarcasDaEscala(int32_t maximo) {
    std::vector<int32_t> marcas{1};
    // Kept in 64 bits so that neither product overflows near the largest int32_t. A maximum of 250
    // gives 1, 10 and 250.
    for (int64_t potencia = 10; potencia * 3 <= maximo; potencia *= 10)
        marcas.push_back(static_cast<int32_t>(potencia));
    if (maximo > 1) marcas.push_back(maximo);
    return marcas;
}

}  // namespace tardomil
