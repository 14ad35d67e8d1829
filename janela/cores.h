// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

namespace tardomil {

// Field colours as 0x00BBGGRR values, red in the low byte: Vermelho, Verde, Azul read them.
enum class TColor : uint32_t {
    clGreen = 0x008000,
    clBlue = 0xFF0000,
    clRed = 0x0000FF,
    clWhite = 0xFFFFFF,
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clLime = 0x00FF00,
    clAqua = 0xFFFF00,
    clPurple = 0x800080,
    clSilver = 0xC0C0C0,
    clOlive = 0x008080,
};

using enum TColor;

// The eleven, in the order above.
inline constexpr TColor kCoresDoCampo[] = {clGreen, clBlue,   clRed,    clWhite,  clBlack, clMaroon,
                                           clLime,  clAqua,   clPurple, clSilver, clOlive};

// The constant's name, as the event log and the tests print it.
std::string_view NomeDaCor(TColor cor);

constexpr uint8_t Vermelho(TColor cor) { return static_cast<uint32_t>(cor) & 0xFF; }
constexpr uint8_t Verde(TColor cor) { return (static_cast<uint32_t>(cor) >> 8) & 0xFF; }
constexpr uint8_t Azul(TColor cor) { return (static_cast<uint32_t>(cor) >> 16) & 0xFF; }

// Any colour by its red, green and blue, as the pictures and the inspector need more
// than the field's eleven.
constexpr TColor Rgb(uint8_t vermelho, uint8_t verde, uint8_t azul) {
    return static_cast<TColor>(uint32_t{vermelho} | uint32_t{verde} << 8 | uint32_t{azul} << 16);
}

}  // namespace tardomil
