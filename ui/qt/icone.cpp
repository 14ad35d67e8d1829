/*
 * Paints a small picture in memory, one solid square cell at a time over a green ground, and
 * returns it as an icon.
 */
#include "ui/qt/icone.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "ui/qt/cor_qt.h"

namespace tardomil {

namespace {

// Whole cells of 4 pixels on an 8 x 8 grid, like a small piece of the field.
void PintaCelulaDoIcone(QPainter& pintor, int coluna, int linha, TColor cor) {
    // Column 7, row 2 starts at pixel (28, 8).
    pintor.fillRect(coluna * 4, linha * 4, 4, 4, CorQt(cor));
}

}  // namespace

// Call it only once the QGuiApplication exists, as QPixmap requires.
QIcon IconeDoTardomil() {
    QImage imagem(32, 32, QImage::Format_RGB32);
    imagem.fill(CorQt(clGreen));
    QPainter pintor(&imagem);
    for (int linha = 2; linha <= 5; ++linha) PintaCelulaDoIcone(pintor, 7, linha, clBlack);
    PintaCelulaDoIcone(pintor, 1, 5, clBlue);
    PintaCelulaDoIcone(pintor, 2, 4, clAqua);
    PintaCelulaDoIcone(pintor, 4, 3, clWhite);
    PintaCelulaDoIcone(pintor, 5, 1, clRed);
    PintaCelulaDoIcone(pintor, 6, 3, clMaroon);
    for (int coluna = 2; coluna <= 3; ++coluna) PintaCelulaDoIcone(pintor, coluna, 3, clLime);
    // Painting must be finished before the image is copied into the pixmap.
    pintor.end();
    return QIcon(QPixmap::fromImage(imagem));
}

}  // namespace tardomil
