/*
 * Builds a static legend as two boxes of rows, each row a small painted sample beside its text.
 * The first box takes plain swatches from a colour table. The second gets its samples from the
 * drawing functions of pintura_inspetor, fed with made-up cells, so a change to those functions
 * shows here without an edit. Everything is painted once, in the constructor, and the pixmaps are
 * then held by labels.
 */
#include "ui/qt/legenda_inspetor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/qt/cor_qt.h"
#include "ui/qt/pintura_inspetor.h"

namespace tardomil {

namespace {

constexpr int Lado = 28;

struct TCorDoCampo {
    TColor cor;
    const char* texto;
};

// The rows appear in this order. The texts are UTF-8 bytes, which the constructor decodes with
// fromUtf8 to keep the accents.
const TCorDoCampo CoresDoCampo[] = {
    {clGreen, "Campo vazio"},
    {clBlue, "Robô"},
    {clRed, "Adversário"},
    {clWhite, "Bola"},
    {clBlack, "Gol"},
    {clMaroon, "Goleiro"},
    {clLime, "Rota planejada (\"Mostrar Rota Planejada\")"},
    {clAqua, "Rastro do robô"},
    {clPurple, "Rastro dos adversários"},
    {clSilver, "Rastro da bola"},
    {clOlive, "Rastro do goleiro"},
};

// The outline is drawn at Lado - 1 because drawRect with a thin pen reaches one pixel past its
// size: 27 here touches the last pixel of 28. It keeps the white swatch visible on a light window.
QPixmap Amostra(TColor cor) {
    QPixmap imagem(Lado, Lado);
    imagem.fill(CorQt(cor));
    QPainter pintor(&imagem);
    pintor.setPen(Qt::gray);
    pintor.drawRect(0, 0, Lado - 1, Lado - 1);
    return imagem;
}

// A new QPixmap holds undefined pixels, so DesenhaFundo must come first: it fills the whole
// square. Heat is off, so the maximum of 0 is not read.
QPixmap Celula(const TVistaCelula& vista) {
    QPixmap imagem(Lado, Lado);
    QPainter pintor(&imagem);
    const QRect celula(0, 0, Lado, Lado);
    DesenhaFundo(pintor, celula, vista, false, 0);
    DesenhaFrente(pintor, celula, vista);
    return imagem;
}

// Takes a pointer to the flag to switch on; the other fields keep their defaults, so the sample
// shows one mark alone.
TVistaCelula Com(bool TVistaCelula::*marca) {
    TVistaCelula vista;
    vista.*marca = true;
    return vista;
}

// The 7 is a sample value, printed in the cell's corner as a real F would be.
TVistaCelula NohComF(EstadoDoNoh noh) {
    TVistaCelula vista;
    vista.Noh = noh;
    vista.F = 7;
    return vista;
}

// The route is a line across cells and not a mark of one, so it needs its own sample: from (2, 22)
// through the centre (14, 14) to (26, 14), showing a slanted and a straight stretch. DesenhaRota
// paints no ground, hence the fill.
QPixmap LinhaDaRota() {
    QPixmap imagem(Lado, Lado);
    imagem.fill(CorQt(clGreen));
    QPainter pintor(&imagem);
    DesenhaRota(pintor, QPolygonF{{2, Lado - 6.0}, {Lado / 2.0, Lado / 2.0}, {Lado - 2.0, Lado / 2.0}}, Lado);
    return imagem;
}

QPixmap EscalaDoCalor() {
    constexpr int passos = 8;
    QPixmap imagem(Lado * 2, Lado);
    QPainter pintor(&imagem);
    // Eight bands of 56 / 8 = 7 pixels, coloured for 1 to 8 picks out of 8. Each is one pixel
    // wider, which the next band covers, so that rounding leaves no gap should Lado change.
    for (int i = 0; i < passos; ++i)
        pintor.fillRect(i * Lado * 2 / passos, 0, Lado * 2 / passos + 1, Lado, CorDoCalor(i + 1, passos));
    return imagem;
}

void Adiciona(QGridLayout* grade, const QPixmap& imagem, const QString& texto) {
    // An empty grid already counts one row, so the first entry goes to row 1 and each later one to
    // a new row below.
    const int linha = grade->rowCount();
    auto* amostra = new QLabel;
    amostra->setPixmap(imagem);
    grade->addWidget(amostra, linha, 0);
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    grade->addWidget(rotulo, linha, 1);
}

// The box gets its parent when the column adopts it, and the grid belongs to the box, so the
// caller frees neither. The stretch gives spare width to the texts.
QGridLayout* Grupo(QVBoxLayout* coluna, const QString& titulo) {
    auto* grupo = new QGroupBox(titulo);
    auto* grade = new QGridLayout(grupo);
    grade->setColumnStretch(1, 1);
    coluna->addWidget(grupo);
    return grade;
}

}  // namespace

TLegendaInspetor::TLegendaInspetor(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("LegendaInspetor"));
    auto* coluna = new QVBoxLayout(this);

    QGridLayout* campo = Grupo(coluna, QStringLiteral("Cores do campo principal"));
    for (const TCorDoCampo& cor : CoresDoCampo) Adiciona(campo, Amostra(cor.cor), QString::fromUtf8(cor.texto));

    QGridLayout* inspetor = Grupo(coluna, QStringLiteral("Marcas do inspetor"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Robo)), QStringLiteral("Robô, onde a busca começa"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Adversario)), QStringLiteral("Adversário previsto na camada t"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Bola)), QStringLiteral("Bola"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Goleiro)), QStringLiteral("Goleiro"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Gol)), QStringLiteral("Gol"));
    Adiciona(inspetor, Celula(NohComF(EstadoDoNoh::Fechado)), QStringLiteral("Nó fechado na camada t, com seu F"));
    Adiciona(inspetor, Celula(NohComF(EstadoDoNoh::Aberto)), QStringLiteral("Nó aberto na camada t, com seu F"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::EscolhaAtual)), QStringLiteral("Escolha atual do reprodutor"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Alvo)), QStringLiteral("Posição de chute"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Objetivo)), QStringLiteral("Objetivo da busca com a bola em voo"));
    Adiciona(inspetor, LinhaDaRota(), QStringLiteral("Rota encontrada"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::RotaNoTempo)), QStringLiteral("Célula da rota na camada t"));
    Adiciona(inspetor, EscalaDoCalor(), QStringLiteral("Calor: de uma escolha na célula até o máximo"));
    // Takes the spare height, so that the groups stay together at the top.
    coluna->addStretch(1);
}

}  // namespace tardomil
