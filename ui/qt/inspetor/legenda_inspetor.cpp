// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/legenda_inspetor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "inspecao/escala_calor.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

namespace {

constexpr int Lado = 30;

struct TCorDoCampo {
    TColor cor;
    const char* texto;
};

// The main field's colours that the inspector's marks do not already show.
const TCorDoCampo CoresDoCampo[] = {
    {clGreen, "Campo vazio"},
    {clBlack, "Gol"},
    {clLime, "Rota planejada (\"Mostrar Rota Planejada\")"},
    {clAqua, "Rastro do robô"},
    {clPurple, "Rastro dos adversários"},
    {clSilver, "Rastro da bola"},
    {clOlive, "Rastro do goleiro"},
};

QPixmap Amostra(TColor cor) {
    QPixmap imagem(Lado, Lado);
    imagem.fill(CorQt(cor));
    QPainter pintor(&imagem);
    pintor.setPen(Qt::gray);
    pintor.drawRect(0, 0, Lado - 1, Lado - 1);
    return imagem;
}

QPixmap Celula(const TVistaCelula& vista, bool foraDoCampo = false) {
    QPixmap imagem(Lado, Lado);
    QPainter pintor(&imagem);
    const QRect celula(0, 0, Lado, Lado);
    DesenhaFundo(pintor, celula, vista, foraDoCampo, false, 0);
    DesenhaFrente(pintor, celula, vista, false);
    return imagem;
}

TVistaCelula Com(bool TVistaCelula::*marca) {
    TVistaCelula vista;
    vista.*marca = true;
    return vista;
}

TVistaCelula NohComF(EstadoDoNoh noh) {
    TVistaCelula vista;
    vista.Noh = noh;
    vista.F = 7;
    return vista;
}

TVistaCelula Candidato(DestinoCandidato destino) {
    TVistaCelula vista;
    vista.Candidato = true;
    vista.Destino = destino;
    return vista;
}

TVistaCelula Espera() {
    TVistaCelula vista;
    vista.Esperas = 2;
    return vista;
}

QPixmap Linha(bool rota) {
    QPixmap imagem(Lado, Lado);
    imagem.fill(CorQt(clGreen));
    QPainter pintor(&imagem);
    DesenhaLinha(pintor, QPolygonF{{2, Lado - 6.0}, {Lado / 2.0, Lado / 2.0}, {Lado - 2.0, Lado / 2.0}}, Lado, rota);
    return imagem;
}

QPixmap EscalaDoCalor() {
    constexpr int passos = 8;
    QPixmap imagem(Lado * 2, Lado);
    QPainter pintor(&imagem);
    for (int i = 0; i < passos; ++i)
        pintor.fillRect(i * Lado * 2 / passos, 0, Lado * 2 / passos + 1, Lado, CorQt(CorDoCalor(i + 1, passos)));
    return imagem;
}

void Adiciona(QGridLayout* grade, const QPixmap& imagem, const QString& texto) {
    const int linha = grade->rowCount();
    auto* amostra = new QLabel;
    amostra->setPixmap(imagem);
    grade->addWidget(amostra, linha, 0, Qt::AlignTop);
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    grade->addWidget(rotulo, linha, 1);
}

QGridLayout* Grupo(QVBoxLayout* coluna, const QString& titulo) {
    auto* grupo = new QGroupBox(titulo);
    auto* grade = new QGridLayout(grupo);
    grade->setColumnStretch(1, 1);
    coluna->addWidget(grupo);
    return grade;
}

QString Recusa(DestinoCandidato destino) {
    return QStringLiteral("Candidato recusado: ") + QString::fromUtf8(TextoDoDestino(destino).data(),
                                                                     static_cast<qsizetype>(TextoDoDestino(destino).size()));
}

}  // namespace

TLegendaInspetor::TLegendaInspetor(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("LegendaInspetor"));
    auto* coluna = new QVBoxLayout(this);

    auto* explicacao = new QLabel(QStringLiteral(
        "Cada nó é uma célula num tempo t. G: passos desde o robô (é também o tempo t). "
        "H: a estimativa da heurística (a do programa: colunas mais linhas até a posição de chute mais próxima). "
        "F = G + H: a busca escolhe sempre o nó aberto de menor F. "
        "Nó aberto: gerado e à espera na lista aberta; nó fechado: já escolhido. "
        "O campo mostra uma camada de tempo t de cada vez: os nós com G = t e os adversários previstos em t."));
    explicacao->setWordWrap(true);
    coluna->addWidget(explicacao);

    QGridLayout* inspetor = Grupo(coluna, QStringLiteral("Marcas do inspetor"));
    Adiciona(inspetor, Celula(NohComF(EstadoDoNoh::Fechado)), QStringLiteral("Nó fechado na camada t, com seu F"));
    Adiciona(inspetor, Celula(NohComF(EstadoDoNoh::Aberto)), QStringLiteral("Nó aberto na camada t, com seu F"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::EscolhaAtual)), QStringLiteral("Escolha atual do reprodutor"));
    Adiciona(inspetor, Linha(false), QStringLiteral("Caminho do robô até a escolha atual, pelos pais"));
    Adiciona(inspetor, Celula(Espera()), QStringLiteral("Espera: o robô fica parado na célula (quantos passos)"));
    Adiciona(inspetor, Linha(true), QStringLiteral("Rota encontrada (na última escolha, ou com \"Mostrar rota final\")"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::RotaNoTempo)), QStringLiteral("Célula da rota na camada t"));
    Adiciona(inspetor, Celula(Candidato(DestinoCandidato::Novo)),
             QStringLiteral("Candidato da escolha atual, em t + 1, mantido como nó aberto"));
    Adiciona(inspetor, Celula(Candidato(DestinoCandidato::Repetido)),
             QStringLiteral("Candidato repetido: o estado (célula, G) já existia"));
    Adiciona(inspetor, Celula(Candidato(DestinoCandidato::RecusaChegada)), Recusa(DestinoCandidato::RecusaChegada));
    Adiciona(inspetor, Celula(Candidato(DestinoCandidato::RecusaCruzamento)),
             Recusa(DestinoCandidato::RecusaCruzamento));
    Adiciona(inspetor, Celula(Candidato(DestinoCandidato::RecusaBola)), Recusa(DestinoCandidato::RecusaBola));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::AdversarioDepois)),
             QStringLiteral("Adversário previsto em t + 1 da escolha atual, onde seus candidatos estão"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Adversario)), QStringLiteral("Adversário previsto na camada t"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Robo)), QStringLiteral("Robô, onde a busca começa"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Bola)), QStringLiteral("Bola"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Goleiro)), QStringLiteral("Goleiro"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::NaoAdmissivel)),
             QStringLiteral("Achado: H passa dos passos que de fato faltam (heurística não admissível)"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::NaoConsistente)),
             QStringLiteral("Achado: H cai mais de 1 num passo que custa 1 (heurística não consistente)"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Alvo)), QStringLiteral("Posição de chute (H = 0)"));
    Adiciona(inspetor, Celula(Com(&TVistaCelula::Objetivo)), QStringLiteral("Célula objetivo da busca com a bola em voo"));
    Adiciona(inspetor, Celula({}, true), QStringLiteral("Margem fora do campo: nós que a busca gerou além das bordas"));
    Adiciona(inspetor, EscalaDoCalor(), QStringLiteral("Calor: de uma escolha na célula até o máximo"));

    QGridLayout* campo = Grupo(coluna, QStringLiteral("Cores do campo principal"));
    for (const TCorDoCampo& cor : CoresDoCampo) Adiciona(campo, Amostra(cor.cor), QString::fromUtf8(cor.texto));
    coluna->addStretch(1);
}

}  // namespace tardomil
