// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/sinais_registro.h"

namespace tardomil {

TSinaisDoRegistro::TSinaisDoRegistro(TRegistroPartida& registro, QObject* pai) : QObject(pai), registro_(registro) {
    registro_.AoMudar = [this] { emit Mudou(); };
}

// The listener captures this object, so it must be cleared here; the record has to outlive this
// object.
TSinaisDoRegistro::~TSinaisDoRegistro() { registro_.AoMudar = nullptr; }

}  // namespace tardomil
