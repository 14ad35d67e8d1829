// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/pintura_inspetor.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "inspecao/escala_calor.h"
#include "inspecao/explicacao.h"
#include "ui/qt/comum/cor_qt.h"

namespace tardomil {

namespace {

double Lado(const QRect& celula) { return celula.width(); }

// A disc with a black outline and a white one outside it, which shows on any ground.
void Disco(QPainter& pintor, const QPointF& centro, double raio, const QColor& cor) {
    pintor.setPen(QPen(Qt::white, 1.5));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(centro, raio + 1.2, raio + 1.2);
    pintor.setPen(QPen(Qt::black, 1.2));
    pintor.setBrush(cor);
    pintor.drawEllipse(centro, raio, raio);
}

void Anel(QPainter& pintor, const QRect& celula, const QColor& cor) {
    const int lado = celula.width();
    pintor.setPen(QPen(cor, MedidasDaCelula::LarguraDoAnel(lado), Qt::DashLine));
    pintor.setBrush(Qt::NoBrush);
    const double raio = MedidasDaCelula::RaioDoAnel(lado);
    pintor.drawEllipse(QRectF(celula).center(), raio, raio);
}

int LarguraDaMoldura(const QRect& celula) { return MedidasDaCelula::LarguraDaMoldura(celula.width()); }

void Moldura(QPainter& pintor, const QRect& celula, const QColor& cor, int recuo, Qt::PenStyle estilo = Qt::SolidLine) {
    const int largura = LarguraDaMoldura(celula);
    pintor.setPen(QPen(cor, largura, estilo, Qt::SquareCap, Qt::MiterJoin));
    pintor.setBrush(Qt::NoBrush);
    const double meio = recuo + largura / 2.0;
    pintor.drawRect(QRectF(celula).adjusted(meio, meio, -meio, -meio));
}

QFont Fonte(const QPainter& pintor, double pixels) {
    QFont fonte = pintor.font();
    fonte.setPixelSize(MedidasDaCelula::PixelsDaFonte(pixels));
    fonte.setBold(true);
    return fonte;
}

// A small text with a light halo, readable on any ground.
// It may spill out of its area rather than lose a digit.
void Texto(QPainter& pintor, const QRectF& area, const QString& texto, Qt::Alignment alinhamento, const QColor& cor,
           double pixels) {
    const int bandeiras = static_cast<int>(alinhamento) | Qt::TextDontClip;
    pintor.setFont(Fonte(pintor, pixels));
    pintor.setPen(QColor(255, 255, 255, 220));
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        pintor.drawText(area.translated(d), bandeiras, texto);
    pintor.setPen(cor);
    pintor.drawText(area, bandeiras, texto);
}

// A corner mark: a filled circle with an outline and, where there is room, its letter.
void Selo(QPainter& pintor, const QPointF& centro, double raio, const QColor& cor, const QString& letra) {
    pintor.setPen(QPen(Qt::white, 1));
    pintor.setBrush(cor);
    pintor.drawEllipse(centro, raio, raio);
    if (raio < MedidasDaCelula::RaioComLetra) return;
    pintor.setFont(Fonte(pintor, raio * 1.5));
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(centro.x() - raio, centro.y() - raio, 2 * raio, 2 * raio), Qt::AlignCenter, letra);
}

void MarcaDeAlvo(QPainter& pintor, const QRect& celula) {
    const double perna = MedidasDaCelula::PernaDoAlvo(celula.width());
    const QPointF canto = QPointF(celula.topLeft()) + QPointF(1, 1);
    pintor.setPen(QPen(Qt::black, 1.2));
    pintor.setBrush(CorDoInspetor::Alvo);
    pintor.drawPolygon(QPolygonF{canto, canto + QPointF(perna, 0), canto + QPointF(0, perna)});
}

void Discos(QPainter& pintor, const QRect& celula, const TVistaCelula& vista) {
    for (const TDiscoNaCelula& disco : DiscosDaCelula(vista, celula.width()))
        Disco(pintor, QPointF(celula.topLeft()) + QPointF(disco.X, disco.Y), disco.Raio, CorQt(disco.Cor));
}

void Achados(QPainter& pintor, const QRect& celula, const TVistaCelula& vista) {
    for (const TAchadoNaCelula& achado : AchadosDaCelula(vista, celula.width())) {
        const QPointF topo = QPointF(celula.topLeft()) + QPointF(achado.X, achado.Y);
        pintor.setPen(QPen(Qt::white, 1));
        pintor.setBrush(CorQt(achado.Cor));
        pintor.drawPolygon(
            QPolygonF{topo, topo + QPointF(achado.Largura, 0), topo + QPointF(achado.Largura / 2, achado.Altura)});
    }
}

}  // namespace

void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo) {
    pintor.fillRect(celula, foraDoCampo ? CorDoInspetor::Margem : CorQt(vista.Gol ? clBlack : clGreen));
    // A node or heat on the goal leaves the goal's black around it.
    const int borda = MedidasDaCelula::Borda(vista, celula.width());
    const QRect dentro = celula.adjusted(borda, borda, -borda, -borda);
    if (calor) {
        if (vista.Calor > 0) pintor.fillRect(dentro, CorQt(CorDoCalor(vista.Calor, calorMaximo)));
    } else if (vista.Noh != EstadoDoNoh::Nenhum) {
        pintor.fillRect(dentro, vista.Noh == EstadoDoNoh::Fechado ? CorDoInspetor::Fechado : CorDoInspetor::Aberto);
    }
}

void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor) {
    const double lado = Lado(celula);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    if (vista.AdversarioDepois) Anel(pintor, celula, CorQt(clRed));
    Discos(pintor, celula, vista);
    if (vista.Alvo) MarcaDeAlvo(pintor, celula);
    const double raio = MedidasDaCelula::RaioDoSelo(celula.width());
    if (vista.Candidato)
        Selo(pintor, QPointF(celula.right() + 1 - raio - 1, celula.top() + raio + 1), raio,
             CorQt(CorDoDestino(vista.Destino)), QString::fromUtf8(MarcaDoDestino(vista.Destino)));
    Achados(pintor, celula, vista);
    pintor.setRenderHint(QPainter::Antialiasing, false);

    // Along the edge, the route's cell outermost, so that each stays visible inside the last.
    int recuo = 0;
    if (vista.RotaNoTempo) {
        Moldura(pintor, celula, CorQt(clLime), recuo);
        recuo += LarguraDaMoldura(celula);
    }
    if (vista.Objetivo) Moldura(pintor, celula, CorQt(clWhite), recuo, Qt::DashLine);
    if (vista.EscolhaAtual) {
        Moldura(pintor, celula, CorDoInspetor::EscolhaAtual, recuo);
        recuo += LarguraDaMoldura(celula);
    }

    // The numbers inside the frames.
    const double pixels = MedidasDaCelula::PixelsDosNumeros(celula.width());
    const QRectF area = QRectF(celula).adjusted(recuo + 1, recuo, -recuo - 1, -recuo);
    const Qt::Alignment embaixo = Qt::AlignBottom;
    if (vista.Esperas > 0) {
        const QString texto =
            lado >= LadoDosNumeros ? QStringLiteral("×%1").arg(vista.Esperas) : QString::number(vista.Esperas);
        Texto(pintor, area, texto, Qt::AlignLeft | embaixo, CorDoInspetor::Caminho, pixels);
    }
    const bool numeros = lado >= LadoDosNumeros;
    if (calor && vista.Calor > 0 && numeros)
        Texto(pintor, area, QString::number(vista.Calor), Qt::AlignRight | embaixo, Qt::black, pixels);
    else if (!calor && vista.Noh != EstadoDoNoh::Nenhum && (numeros || vista.EscolhaAtual))
        Texto(pintor, area, QString::fromStdString(TextoDoF(vista)), Qt::AlignRight | embaixo, Qt::black, pixels);
}

void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    const QColor cor = rota ? CorQt(clLime) : CorDoInspetor::Caminho;
    pintor.setPen(QPen(cor, MedidasDaCelula::LarguraDaLinha(lado, rota), rota ? Qt::SolidLine : Qt::DashLine,
                       Qt::RoundCap, Qt::RoundJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPolyline(centros);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace tardomil
