// SPDX-License-Identifier: GPL-3.0-or-later
#include "janela/cores.h"

namespace tardomil {

// Turns a colour into its constant's name; a colour added to TColor needs a case here too.
std::string_view NomeDaCor(TColor cor) {
    switch (cor) {
        case clGreen: return "clGreen";
        case clBlue: return "clBlue";
        case clRed: return "clRed";
        case clWhite: return "clWhite";
        case clBlack: return "clBlack";
        case clMaroon: return "clMaroon";
        case clLime: return "clLime";
        case clAqua: return "clAqua";
        case clPurple: return "clPurple";
        case clSilver: return "clSilver";
        case clOlive: return "clOlive";
    }
    // Reached only by a value that matches none of the cases, such as a cast number.
    return "?";
}

}  // namespace tardomil
