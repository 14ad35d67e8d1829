// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/pintura_inspetor.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/qt/comum/cor_qt.h"

namespace tardomil {

namespace {

QColor Mistura(const QColor& a, const QColor& b, double parte) {
    auto canal = [parte](int x, int y) { return static_cast<int>(x + (y - x) * parte + 0.5); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
}

void Circulo(QPainter& pintor, const QRect& celula, double raio, const QColor& cor, const QPointF& desvio = {}) {
    const double r = celula.width() * raio;
    pintor.setPen(QPen(Qt::black, 1.5));
    pintor.setBrush(cor);
    pintor.drawEllipse(QRectF(celula).center() + desvio * celula.width(), r, r);
}

void Anel(QPainter& pintor, const QRect& celula, double raio, const QColor& cor) {
    const double r = celula.width() * raio;
    pintor.setPen(QPen(cor, std::max(2, celula.width() / 14), Qt::DashLine));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(QRectF(celula).center(), r, r);
}

void Borda(QPainter& pintor, const QRect& celula, const QColor& cor, int recuo, Qt::PenStyle estilo = Qt::SolidLine) {
    const int largura = std::max(2, celula.width() / 12);
    pintor.setPen(QPen(cor, largura, estilo));
    pintor.setBrush(Qt::NoBrush);
    const int margem = recuo + largura / 2;
    pintor.drawRect(celula.adjusted(margem, margem, -margem - 1, -margem - 1));
}

// A small text with a light halo, readable on any ground.
void Texto(QPainter& pintor, const QRect& area, const QString& texto, Qt::Alignment alinhamento, const QColor& cor,
           int pixels) {
    QFont fonte = pintor.font();
    fonte.setPixelSize(pixels);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.setPen(QColor(255, 255, 255, 200));
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        pintor.drawText(area.translated(d), static_cast<int>(alinhamento), texto);
    pintor.setPen(cor);
    pintor.drawText(area, static_cast<int>(alinhamento), texto);
}

int PixelsDoTexto(const QRect& celula) { return std::max(11, celula.height() * 2 / 5); }

void MarcaDeAlvo(QPainter& pintor, const QRect& celula) {
    const double lado = celula.width() / 3.0;
    const QPointF canto = QPointF(celula.topLeft()) + QPointF(lado * 0.6, lado * 0.6);
    QPolygonF losango;
    losango << canto + QPointF(0, -lado / 2) << canto + QPointF(lado / 2, 0) << canto + QPointF(0, lado / 2)
            << canto + QPointF(-lado / 2, 0);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setPen(QPen(Qt::black, 1.5));
    pintor.setBrush(CorDoInspetor::Alvo);
    pintor.drawPolygon(losango);
}

}  // namespace

QColor CorDoCalor(int32_t calor, int32_t calorMaximo) {
    if (calorMaximo <= 1) return CorDoInspetor::CalorMuito;
    return Mistura(CorDoInspetor::CalorPouco, CorDoInspetor::CalorMuito,
                   static_cast<double>(calor - 1) / static_cast<double>(calorMaximo - 1));
}

QString MarcaDoDestino(DestinoCandidato destino) {
    switch (destino) {
        case DestinoCandidato::Novo:
        case DestinoCandidato::Objetivo: return QStringLiteral("✓");
        case DestinoCandidato::Repetido: return QStringLiteral("=");
        case DestinoCandidato::RecusaBola: return QStringLiteral("B");
        case DestinoCandidato::RecusaChegada: return QStringLiteral("A");
        case DestinoCandidato::RecusaCruzamento: break;
    }
    return QStringLiteral("C");
}

void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo) {
    pintor.fillRect(celula, foraDoCampo ? CorDoInspetor::Margem : CorQt(vista.Gol ? clBlack : clGreen));
    const QRect dentro = celula.adjusted(1, 1, -1, -1);
    if (calor) {
        if (vista.Calor > 0) {
            const QColor cor = CorDoCalor(vista.Calor, calorMaximo);
            pintor.fillRect(dentro, cor);
            Texto(pintor, celula.adjusted(2, 1, -3, -1), QString::number(vista.Calor), Qt::AlignRight | Qt::AlignBottom,
                  Qt::black, PixelsDoTexto(celula));
        }
    } else if (vista.Noh != EstadoDoNoh::Nenhum) {
        pintor.fillRect(dentro, vista.Noh == EstadoDoNoh::Fechado ? CorDoInspetor::Fechado : CorDoInspetor::Aberto);
    }
    if (vista.Alvo) MarcaDeAlvo(pintor, celula);
}

void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    const double quarto = 0.18;
    // The things that stand on the cell: alone in the middle, together side by side.
    if (vista.Adversario) Circulo(pintor, celula, 0.2, CorQt(clRed), vista.Robo || vista.Bola ? QPointF(-quarto, 0) : QPointF());
    if (vista.Goleiro) Circulo(pintor, celula, 0.2, CorQt(clMaroon));
    if (vista.Bola) Circulo(pintor, celula, 0.16, CorQt(clWhite), vista.Adversario ? QPointF(quarto, 0) : QPointF());
    if (vista.Robo) Circulo(pintor, celula, 0.2, CorQt(clBlue), vista.Adversario ? QPointF(quarto, 0) : QPointF());
    if (vista.AdversarioDepois) Anel(pintor, celula, 0.4, CorQt(clRed));
    pintor.setRenderHint(QPainter::Antialiasing, false);

    const int pixels = PixelsDoTexto(celula);
    if (vista.Noh != EstadoDoNoh::Nenhum)
        Texto(pintor, celula.adjusted(2, 1, -3, -1), QString::number(vista.F), Qt::AlignRight | Qt::AlignBottom,
              Qt::black, pixels);
    if (vista.Candidato)
        Texto(pintor, celula.adjusted(2, 1, -3, -1), MarcaDoDestino(vista.Destino), Qt::AlignRight | Qt::AlignTop,
              EhMantido(vista.Destino) ? CorDoInspetor::Mantido : CorDoInspetor::Recusado, pixels);
    if (vista.Esperas > 0)
        Texto(pintor, celula.adjusted(3, 1, -3, -1), QStringLiteral("×%1").arg(vista.Esperas),
              Qt::AlignLeft | Qt::AlignBottom, CorDoInspetor::Caminho, pixels);

    // The frames, outermost first, so that each stays visible inside the last.
    if (vista.RotaNoTempo) Borda(pintor, celula, CorQt(clLime), 0);
    if (vista.Objetivo) Borda(pintor, celula, CorQt(clWhite), 0, Qt::DashLine);
    if (vista.EscolhaAtual) Borda(pintor, celula, CorDoInspetor::EscolhaAtual, std::max(2, celula.width() / 12) + 1);
}

void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    const QColor cor = rota ? CorQt(clLime) : CorDoInspetor::Caminho;
    pintor.setPen(QPen(cor, std::max(2, rota ? lado / 7 : lado / 12), rota ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap,
                       Qt::RoundJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPolyline(centros);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace tardomil
