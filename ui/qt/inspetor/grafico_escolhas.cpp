// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/grafico_escolhas.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "idioma/idioma.h"
#include "inspecao/grafico_buscas.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/comum/pecas.h"

namespace tardomil {

namespace {

// Room between two labels, and the height of the mark under the chosen bar.
constexpr int Folga = 6;
// Also half the base of the mark, which is therefore twice as wide as it is tall.
constexpr int Seta = 6;

}  // namespace

// The model is kept by reference and asked again for labels at each paint and for explanations at
// each tooltip, so it must stay alive as long as the chart is in use.
TGraficoEscolhas::TGraficoEscolhas(const TModeloInspetor& modelo, QWidget* pai) : QWidget(pai), modelo_(modelo) {
    setObjectName(QStringLiteral("GraficoEscolhas"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget, as its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TGraficoEscolhas::sizeHint() const { return {260, 220}; }

QSize TGraficoEscolhas::minimumSizeHint() const { return {150, 9 * fontMetrics().lineSpacing()}; }

// Reads only the searches beyond the bars it holds: with 5 bars and 8 searches it adds 5, 6 and 7.
// A new run must therefore say so, or the old run's bars would stay in front. The maximum only
// grows within a run.
void TGraficoEscolhas::Sincroniza(bool novaExecucao) {
    if (novaExecucao) {
        barras_.clear();
        maximo_ = 0;
    }
    for (auto busca = static_cast<int32_t>(barras_.size()); busca < modelo_.NumBuscas(); ++busca) {
        const TLinhaDeCiclo linha = modelo_.Linha(busca);
        barras_.push_back({linha.Escolhas, linha.Fim});
        maximo_ = std::max(maximo_, linha.Escolhas);
    }
    update();
}

// Takes an index with no bar, such as -1, to mean that none is marked; the drawing checks the
// range before using it.
void TGraficoEscolhas::Destaca(int32_t busca) {
    destacada_ = busca;
    update();
}

// Wraps the key's items as text: widths of 80, 90 and 70 in a room of 200 take two lines, since
// 170 + 70 passes 200. An item wider than the room still takes just one line. DesenhaLegenda uses
// the same formula for an item's width, so the two must change together.
int TGraficoEscolhas::LinhasDaLegenda(int largura) const {
    const QFontMetrics fm = fontMetrics();
    int linhas = 1;
    int x = 0;
    for (const FimDaBusca fim : DesfechosDoGrafico) {
        const int item = fm.height() + 4 + fm.horizontalAdvance(Texto(NomeDoDesfecho(fim))) + 2 * Folga;
        if (x > 0 && x + item > largura) {
            ++linhas;
            x = 0;
        }
        x += item;
    }
    return linhas;
}

// Works from both ends: the title at the top, the key at the bottom at the height its wrapping
// needs, the labels above it, and the bars in what remains. That rest is kept at least one pixel
// each way, however small the widget. Drawing and mouse handling both call this, so they share one
// geometry.
TGraficoEscolhas::TPartes TGraficoEscolhas::Partes() const {
    const QFontMetrics fm = fontMetrics();
    const int linha = fm.lineSpacing();
    TPartes partes;
    partes.Titulo = QRect(0, 2, width(), linha);
    const int legenda = LinhasDaLegenda(width() - 8) * linha + 4;
    partes.Legenda = QRect(4, height() - legenda, width() - 8, legenda);
    partes.Rotulos = QRect(0, partes.Legenda.top() - linha - Seta - 4, width(), linha + Seta + 2);
    // The top value has the most digits on the axis, so its width is enough for the others.
    partes.LarguraDoEixo = fm.horizontalAdvance(QString::number(EixoDasEscolhas(maximo_).Topo)) + 8;
    // A line's height is left free under the title because the top value is centred on its grid
    // line and half of it stands above the bars.
    const int topo = partes.Titulo.bottom() + linha;
    partes.Barras = QRect(partes.LarguraDoEixo, topo, std::max(1, width() - partes.LarguraDoEixo - 6),
                          std::max(1, partes.Rotulos.top() - topo));
    return partes;
}

// A fraction of a pixel is allowed: 400 bars in 300 pixels are 0.75 wide each. With no bars it
// answers 1, which avoids a division by zero.
double TGraficoEscolhas::LarguraDaBarra(const TPartes& partes) const {
    return barras_.empty() ? 1.0 : static_cast<double>(partes.Barras.width()) / static_cast<double>(barras_.size());
}

// Both edges are rounded down from the exact positions, so neighbours leave no gap: at 2.5 pixels
// a bar, the first takes pixels 0 and 1, the second 2 to 4. A bar thinner than a pixel still gets
// one. The target runs down through the labels.
QRect TGraficoEscolhas::AlvoDoClique(int32_t busca) const {
    const TPartes partes = Partes();
    const double largura = LarguraDaBarra(partes);
    const int esquerda = partes.Barras.left() + static_cast<int>(std::floor(busca * largura));
    const int direita = partes.Barras.left() + static_cast<int>(std::floor((busca + 1) * largura));
    return QRect(QPoint(esquerda, partes.Barras.top()),
                 QPoint(std::max(esquerda, direita - 1), partes.Rotulos.bottom()));
}

// Answers -1 outside the bars and their labels, or when there are no bars. Inside, the offset is
// divided by the bar's width: 25 pixels in at 10 a bar is search 2. The clamp keeps a rounding
// error at the right edge from giving an index past the end.
int32_t TGraficoEscolhas::BuscaEm(const QPoint& ponto) const {
    if (barras_.empty()) return -1;
    const TPartes partes = Partes();
    if (ponto.y() < partes.Barras.top() || ponto.y() > partes.Rotulos.bottom()) return -1;
    if (ponto.x() < partes.Barras.left() || ponto.x() > partes.Barras.right()) return -1;
    const auto busca = static_cast<int32_t>(std::floor((ponto.x() - partes.Barras.left()) / LarguraDaBarra(partes)));
    return std::clamp(busca, int32_t{0}, static_cast<int32_t>(barras_.size()) - 1);
}

void TGraficoEscolhas::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Base));
    const TPartes partes = Partes();
    const TEixoDasEscolhas eixo = EixoDasEscolhas(maximo_);
    QFont negrito = font();
    negrito.setBold(true);
    pintor.setFont(negrito);
    pintor.setPen(palette().color(QPalette::Text));
    pintor.drawText(partes.Titulo, Qt::AlignCenter, Texto(Tr(TituloDoGrafico)));
    pintor.setFont(font());
    // The axis goes first so that the bars cover its lines.
    DesenhaEixo(pintor, partes, eixo);
    DesenhaBarras(pintor, partes, eixo);
    DesenhaRotulos(pintor, partes);
    DesenhaLegenda(pintor, partes);
}

void TGraficoEscolhas::DesenhaEixo(QPainter& pintor, const TPartes& partes, const TEixoDasEscolhas& eixo) const {
    const QRect& area = partes.Barras;
    const int linha = fontMetrics().lineSpacing();
    // Needs a positive Passo to end and a Topo above zero to divide by. With Topo 100, Passo 25
    // and an area 200 high, the value 25 stands 50 pixels above the bottom.
    for (int64_t valor = 0; valor <= eixo.Topo; valor += eixo.Passo) {
        const int y =
            area.bottom() -
            static_cast<int>(std::lround(static_cast<double>(valor) * area.height() / static_cast<double>(eixo.Topo)));
        pintor.setPen(palette().color(QPalette::Mid));
        pintor.drawLine(area.left(), y, area.right(), y);
        pintor.setPen(palette().color(QPalette::Text));
        pintor.drawText(QRect(0, y - linha / 2, partes.LarguraDoEixo - 4, linha), Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(valor));
    }
}

// Heights in proportion to the picks: one pick among thousands is a line of one pixel,
// but its column takes a click all the same.
void TGraficoEscolhas::DesenhaBarras(QPainter& pintor, const TPartes& partes, const TEixoDasEscolhas& eixo) const {
    const QRect& area = partes.Barras;
    const double largura = LarguraDaBarra(partes);
    // The chosen column's shade is painted before the bars, or it would hide the bar it marks.
    if (destacada_ >= 0 && destacada_ < static_cast<int32_t>(barras_.size())) {
        const QRect coluna = AlvoDoClique(destacada_);
        pintor.fillRect(QRect(coluna.left(), area.top(), coluna.width(), area.height()),
                        palette().color(QPalette::AlternateBase).darker(105));
    }
    // With 200 pixels for a top of 4000, 1000 picks stand 50 high, while a single pick would be
    // 0.05 and is raised to 1. The bar takes the middle eight tenths of its column, which leaves a
    // gap between neighbours.
    for (size_t i = 0; i < barras_.size(); ++i) {
        const double x = area.left() + static_cast<double>(i) * largura;
        const double altura =
            std::max(1.0, static_cast<double>(barras_[i].Escolhas) * area.height() / static_cast<double>(eixo.Topo));
        const QRectF barra(x + largura * 0.1, area.bottom() + 1 - altura, std::max(1.0, largura * 0.8), altura);
        pintor.fillRect(barra, CorQt(CorDoDesfecho(barras_[i].Fim)));
    }
    // The outline waits until all bars are drawn, since it reaches a pixel beyond its own bar and
    // the next one could cover it.
    if (destacada_ < 0 || destacada_ >= static_cast<int32_t>(barras_.size())) return;
    const auto i = static_cast<size_t>(destacada_);
    const double x = area.left() + static_cast<double>(i) * largura;
    const double altura =
        std::max(1.0, static_cast<double>(barras_[i].Escolhas) * area.height() / static_cast<double>(eixo.Topo));
    // Smoothing is for the slanted sides of the mark, and is switched off again for the text and
    // squares drawn after it.
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setPen(QPen(palette().color(QPalette::Text), 2));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(
        QRectF(x + largura * 0.1 - 1, area.bottom() - altura, std::max(1.0, largura * 0.8) + 2, altura + 2));
    const double meio = x + largura / 2;
    const double topo = partes.Rotulos.top() + 1;
    pintor.setBrush(palette().color(QPalette::Text));
    pintor.drawPolygon(QPolygonF{{meio, topo}, {meio - Seta, topo + Seta}, {meio + Seta, topo + Seta}});
    pintor.setRenderHint(QPainter::Antialiasing, false);
}

// The chosen label first, then the others that touch no label already drawn, each kept
// inside the widget at either end.
void TGraficoEscolhas::DesenhaRotulos(QPainter& pintor, const TPartes& partes) {
    // Emptied before the early return, so that RotulosDesenhados reports nothing when there are no
    // bars.
    rotulos_.clear();
    const auto total = static_cast<int32_t>(barras_.size());
    if (total == 0) return;
    QFont negrito = font();
    negrito.setBold(true);
    // Widths are measured in bold for all the labels, because whichever is chosen will be drawn in
    // bold.
    const QFontMetrics medida(negrito);
    int maisLargo = 0;
    for (int32_t busca = 0; busca < total; ++busca)
        maisLargo =
            std::max(maisLargo, medida.horizontalAdvance(QString::fromStdString(modelo_.RotuloNoGrafico(busca))));
    const double largura = LarguraDaBarra(partes);
    // How many bars one label spans, rounded up: a widest label of 34 pixels plus 6 of room, over
    // bars 8 wide, is 5 bars.
    const auto barrasPorRotulo = static_cast<int32_t>(std::ceil((maisLargo + Folga) / largura));
    const QRect faixa(partes.Rotulos.left(), partes.Rotulos.top() + Seta + 2, partes.Rotulos.width(),
                      partes.Rotulos.height() - Seta - 2);
    std::vector<QRect> ocupados;
    for (const int32_t busca : BuscasRotuladas(total, barrasPorRotulo, destacada_)) {
        const QString texto = QString::fromStdString(modelo_.RotuloNoGrafico(busca));
        const bool escolhida = busca == destacada_;
        const QFontMetrics fm = escolhida ? medida : fontMetrics();
        const int w = fm.horizontalAdvance(texto) + 2;
        const int meio = partes.Barras.left() + static_cast<int>((busca + 0.5) * largura);
        // When the label is wider than the widget the upper bound becomes 0, so the clamp's bounds
        // stay in order and the text starts at the left edge.
        const int esquerda = std::clamp(meio - w / 2, 0, std::max(0, width() - w));
        const QRect lugar(esquerda, faixa.top(), w, faixa.height());
        // Each label is widened by half the room on both sides, so two that do not intersect stand
        // at least 6 pixels apart.
        const QRect comFolga = lugar.adjusted(-Folga / 2, 0, Folga / 2, 0);
        if (std::any_of(ocupados.begin(), ocupados.end(), [&](const QRect& r) { return r.intersects(comFolga); }))
            continue;
        ocupados.push_back(comFolga);
        pintor.setFont(escolhida ? negrito : font());
        pintor.setPen(palette().color(QPalette::Text));
        pintor.drawText(lugar, Qt::AlignCenter, texto);
        rotulos_.push_back({texto, lugar});
    }
    pintor.setFont(font());
    // Drawing follows the order of importance, so the places are sorted afterwards for callers who
    // expect them from left to right.
    std::sort(rotulos_.begin(), rotulos_.end(),
              [](const TRotuloDesenhado& a, const TRotuloDesenhado& b) { return a.Lugar.left() < b.Lugar.left(); });
}

void TGraficoEscolhas::DesenhaLegenda(QPainter& pintor, const TPartes& partes) const {
    const QFontMetrics fm = fontMetrics();
    const int linha = fm.lineSpacing();
    int x = partes.Legenda.left();
    int y = partes.Legenda.top() + 2;
    for (const FimDaBusca fim : DesfechosDoGrafico) {
        const QString texto = Texto(NomeDoDesfecho(fim));
        const int item = fm.height() + 4 + fm.horizontalAdvance(texto) + 2 * Folga;
        // An item at the start of a line never wraps, however wide it is; its text is elided
        // instead.
        if (x > partes.Legenda.left() && x + item > partes.Legenda.right()) {
            x = partes.Legenda.left();
            y += linha;
        }
        pintor.fillRect(QRect(x, y + 2, fm.height() - 4, fm.height() - 4), CorQt(CorDoDesfecho(fim)));
        pintor.setPen(palette().color(QPalette::Text));
        pintor.drawText(QRect(x + fm.height(), y, item - fm.height(), linha), Qt::AlignLeft | Qt::AlignVCenter,
                        fm.elidedText(texto, Qt::ElideRight, partes.Legenda.width() - fm.height()));
        x += item;
    }
}

void TGraficoEscolhas::mousePressEvent(QMouseEvent* evento) {
    const int32_t busca = BuscaEm(evento->position().toPoint());
    // Calling an empty std::function throws, so a chart without a listener ignores the click.
    if (busca >= 0 && AoEscolher) AoEscolher(busca);
}

// Tooltips are answered here because the text depends on the bar under the pointer. Where there is
// no bar, the old tip is hidden and the event ignored.
bool TGraficoEscolhas::event(QEvent* evento) {
    if (evento->type() != QEvent::ToolTip) return QWidget::event(evento);
    auto* ajuda = static_cast<QHelpEvent*>(evento);
    const int32_t busca = BuscaEm(ajuda->pos());
    if (busca < 0) {
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    // Passing the column's rectangle makes Qt hide the tip once the pointer leaves that bar, so
    // the next bar can show its own.
    QToolTip::showText(ajuda->globalPos(), QString::fromStdString(modelo_.Linha(busca).Explicacao), this,
                       AlvoDoClique(busca));
    return true;
}

}  // namespace tardomil
