// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/pintura_inspetor.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "inspecao/desenho_celula.h"
#include "inspecao/escala_calor.h"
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
    const double lado = Lado(celula);
    pintor.setPen(QPen(cor, std::max(1.5, lado / 12), Qt::DashLine));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(QRectF(celula).center(), lado * 0.40, lado * 0.40);
}

void Moldura(QPainter& pintor, const QRect& celula, const QColor& cor, int recuo, Qt::PenStyle estilo = Qt::SolidLine) {
    const int largura = std::max(2, celula.width() / 10);
    pintor.setPen(QPen(cor, largura, estilo, Qt::SquareCap, Qt::MiterJoin));
    pintor.setBrush(Qt::NoBrush);
    const double meio = recuo + largura / 2.0;
    pintor.drawRect(QRectF(celula).adjusted(meio, meio, -meio, -meio));
}

int LarguraDaMoldura(const QRect& celula) { return std::max(2, celula.width() / 10); }

QFont Fonte(const QPainter& pintor, double pixels) {
    QFont fonte = pintor.font();
    fonte.setPixelSize(std::max(7, static_cast<int>(pixels)));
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
    if (raio < 4.5) return;
    pintor.setFont(Fonte(pintor, raio * 1.5));
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(centro.x() - raio, centro.y() - raio, 2 * raio, 2 * raio), Qt::AlignCenter, letra);
}

void MarcaDeAlvo(QPainter& pintor, const QRect& celula) {
    const double perna = Lado(celula) * 0.5;
    const QPointF canto = QPointF(celula.topLeft()) + QPointF(1, 1);
    pintor.setPen(QPen(Qt::black, 1.2));
    pintor.setBrush(CorQt(CorDoInspetor::Alvo));
    pintor.drawPolygon(QPolygonF{canto, canto + QPointF(perna, 0), canto + QPointF(0, perna)});
}

// The things on the cell side by side, smaller the more there are.
void Discos(QPainter& pintor, const QRect& celula, const TVistaCelula& vista) {
    std::vector<QColor> cores;
    for (const TCoisaDaCelula& coisa : CoisasDaCelula)
        if (vista.*coisa.Campo) cores.push_back(CorQt(coisa.Cor));
    if (cores.empty()) return;
    const double lado = Lado(celula);
    const auto n = static_cast<double>(cores.size());
    const double raio = lado * (cores.size() == 1 ? 0.24 : 0.40 / n + 0.02);
    const QPointF centro = QRectF(celula).center();
    for (size_t i = 0; i < cores.size(); ++i) {
        const double desvio = (static_cast<double>(i) - (n - 1) / 2) * (2 * raio + 1);
        Disco(pintor, centro + QPointF(desvio, 0), raio, cores[i]);
    }
}

}  // namespace

void DesenhaFundo(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool foraDoCampo, bool calor,
                  int32_t calorMaximo) {
    pintor.fillRect(celula, CorQt(CorDoChao(vista.Gol, foraDoCampo)));
    // A node or heat on the goal leaves the goal's black around it.
    const int borda = vista.Gol ? std::max(2, celula.width() / 6) : 1;
    const QRect dentro = celula.adjusted(borda, borda, -borda, -borda);
    if (calor) {
        if (vista.Calor > 0) pintor.fillRect(dentro, CorQt(CorDoCalor(vista.Calor, calorMaximo)));
    } else if (vista.Noh != EstadoDoNoh::Nenhum) {
        pintor.fillRect(dentro, CorQt(CorDoNoh(vista.Noh)));
    }
}

void DesenhaFrente(QPainter& pintor, const QRect& celula, const TVistaCelula& vista, bool calor) {
    const double lado = Lado(celula);
    pintor.setRenderHint(QPainter::Antialiasing, true);
    if (vista.AdversarioDepois) Anel(pintor, celula, CorQt(CorDoInspetor::AdversarioDepois));
    Discos(pintor, celula, vista);
    if (vista.Alvo) MarcaDeAlvo(pintor, celula);
    const double raio = std::max(3.0, lado * 0.19);
    if (const std::string_view marca = MarcaDoDestino(vista.Destino); vista.Candidato)
        Selo(pintor, QPointF(celula.right() + 1 - raio - 1, celula.top() + raio + 1), raio,
             CorQt(CorDoDestino(vista.Destino)), QString::fromUtf8(marca.data(), static_cast<qsizetype>(marca.size())));
    pintor.setRenderHint(QPainter::Antialiasing, false);

    int recuo = 0;
    for (const TMolduraDaCelula& moldura : MoldurasDaCelula) {
        if (!(vista.*moldura.Campo)) continue;
        Moldura(pintor, celula, CorQt(moldura.Cor), recuo, moldura.Tracejada ? Qt::DashLine : Qt::SolidLine);
        if (moldura.Recua) recuo += LarguraDaMoldura(celula);
    }

    // The numbers inside the frames.
    const double pixels = PixelsDosNumeros(lado);
    const QRectF area = QRectF(celula).adjusted(recuo + 1, recuo, -recuo - 1, -recuo);
    const Qt::Alignment embaixo = Qt::AlignBottom;
    if (const std::string esperas = TextoDasEsperas(vista, lado); !esperas.empty())
        Texto(pintor, area, QString::fromStdString(esperas), Qt::AlignLeft | embaixo, CorQt(CorDoInspetor::Caminho),
              pixels);
    if (const std::string numero = NumeroDaCelula(vista, calor, lado); !numero.empty())
        Texto(pintor, area, QString::fromStdString(numero), Qt::AlignRight | embaixo, Qt::black, pixels);
}

void DesenhaLinha(QPainter& pintor, const QPolygonF& centros, int lado, bool rota) {
    pintor.setRenderHint(QPainter::Antialiasing, true);
    const QColor cor = CorQt(rota ? CorDoInspetor::Rota : CorDoInspetor::Caminho);
    pintor.setPen(QPen(cor, std::max(2, rota ? lado / 7 : lado / 12), rota ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap,
                       Qt::RoundJoin));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPolyline(centros);
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace tardomil
