// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include "simulation/registro_partida.h"

namespace tardomil {

// The match record's changes as a Qt signal, so that any number of views can follow
// the record (its own listener holds one function only, which this object takes).
class TSinaisDoRegistro : public QObject {
    Q_OBJECT

public:
    TSinaisDoRegistro(TRegistroPartida& registro, QObject* pai);
    ~TSinaisDoRegistro() override;

    TRegistroPartida& Registro() { return registro_; }

signals:
    // A scene was loaded, a search recorded, or the match ended.
    void Mudou();

private:
    TRegistroPartida& registro_;
};

}  // namespace tardomil
