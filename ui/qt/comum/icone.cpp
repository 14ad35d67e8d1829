// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/comum/icone.h"

#include <QPixmap>

#include "ui/qt/comum/cor_qt.h"

namespace tardomil {

namespace {

constexpr int CelulasPorLado = 8;

}  // namespace

QImage ImagemDoIcone(int lado) {
    // One pixel per cell, then enlarged without smoothing, so that each cell stays
    // one solid square at every size.
    QImage celulas(CelulasPorLado, CelulasPorLado, QImage::Format_RGB32);
    celulas.fill(CorQt(clGreen));
    const auto pinta = [&celulas](int coluna, int linha, TColor cor) {
        celulas.setPixelColor(coluna, linha, CorQt(cor));
    };
    for (int linha = 2; linha <= 5; ++linha) pinta(7, linha, clBlack);
    pinta(1, 5, clBlue);
    pinta(2, 4, clAqua);
    pinta(4, 3, clWhite);
    pinta(5, 1, clRed);
    pinta(6, 3, clMaroon);
    for (int coluna = 2; coluna <= 3; ++coluna) pinta(coluna, 3, clLime);
    return celulas.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon IconeDoTardomil() { return QIcon(QPixmap::fromImage(ImagemDoIcone(32))); }

}  // namespace tardomil
