// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/comparar_planejadores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <utility>

#include "inspecao/textos.h"
#include "janela/janela.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

namespace {

constexpr int kLado = 14;

// One planner's search on a field of the window's size.
class TCampoComparado : public QWidget {
public:
    TCampoComparado(const TBuscaComparada& busca, const TCenaRegistrada& cena) : busca_(busca), cena_(cena) {
        setFixedSize(TJanela::Colunas * kLado + 1, TJanela::Linhas * kLado + 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        for (int32_t x = 0; x < TJanela::Colunas; ++x) {
            for (int32_t y = 0; y < TJanela::Linhas; ++y) {
                const bool gol = x == cena_.GolX && y >= cena_.GolY1 && y <= cena_.GolY2;
                pintor.fillRect(Celula({x, y}), CorQt(gol ? clWhite : clGreen));
            }
        }
        for (const TCalorDaCelula& c : busca_.Calor)
            if (TJanela::DentroDoCampo(c.Celula.X, c.Celula.Y))
                pintor.fillRect(Celula(c.Celula), CorDoCalor(c.Escolhas, busca_.CalorMaximo));
        pintor.setPen(QColor(0, 0, 0, 40));
        for (int32_t x = 0; x <= TJanela::Colunas; ++x) pintor.drawLine(x * kLado, 0, x * kLado, height());
        for (int32_t y = 0; y <= TJanela::Linhas; ++y) pintor.drawLine(0, y * kLado, width(), y * kLado);
        for (const TEstado& alvo : cena_.Alvos) Disco(pintor, alvo, CorDoInspetor::Alvo, 0.2);
        for (const TAdversario& a : cena_.Adversarios) Disco(pintor, {a.X, a.Y}, CorQt(clRed), 0.4);
        Disco(pintor, {cena_.Bola.X, cena_.Bola.Y}, CorQt(clWhite), 0.3);
        Disco(pintor, cena_.Robo, CorQt(clBlue), 0.4);
        QPolygonF centros;
        for (const TEstado& c : busca_.Busca.Rota) centros << QRectF(Celula(c)).center();
        DesenhaLinha(pintor, centros, kLado, true);
        if (busca_.Encontro) {
            pintor.setPen(QPen(CorDoInspetor::Recusado, 3));
            pintor.setBrush(Qt::NoBrush);
            pintor.drawEllipse(Celula(busca_.Encontro->Colisao.Celula).adjusted(-3, -3, 3, 3));
        }
    }

private:
    static QRect Celula(const TEstado& c) { return QRect(c.X * kLado, c.Y * kLado, kLado, kLado); }

    static void Disco(QPainter& pintor, const TEstado& c, const QColor& cor, double raio) {
        pintor.setRenderHint(QPainter::Antialiasing, true);
        pintor.setPen(QPen(Qt::black, 1));
        pintor.setBrush(cor);
        pintor.drawEllipse(QRectF(Celula(c)).center(), kLado * raio, kLado * raio);
        pintor.setRenderHint(QPainter::Antialiasing, false);
    }

    const TBuscaComparada& busca_;
    const TCenaRegistrada& cena_;
};

QLabel* Frase(const std::string& texto, const char* nome) {
    auto* frase = new QLabel(QString::fromStdString(texto));
    frase->setObjectName(QString::fromLatin1(nome));
    frase->setWordWrap(true);
    return frase;
}

}  // namespace

TComparaPlanejadores::TComparaPlanejadores(TComparacaoBusca comparacao, TCenaRegistrada cena, QWidget* pai)
    : QDialog(pai), comparacao_(std::move(comparacao)), cena_(std::move(cena)) {
    setObjectName(QStringLiteral("CompararPlanejadores"));
    setWindowTitle(QStringLiteral("Comparar planejadores"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* coluna = new QVBoxLayout(this);
    if (!comparacao_.FraseManhattan.empty())
        coluna->addWidget(Frase(Maiuscula(comparacao_.FraseManhattan) + ".", "FraseManhattan"));
    auto* grade = new QGridLayout;
    for (size_t i = 0; i < comparacao_.Buscas.size(); ++i) {
        const TBuscaComparada& busca = comparacao_.Buscas[i];
        auto* grupo = new QGroupBox(QString::fromStdString(NomeDaVariante(busca.Variante)));
        auto* dentro = new QVBoxLayout(grupo);
        dentro->addWidget(new TCampoComparado(busca, cena_));
        dentro->addWidget(Frase(busca.Frase + ".", "FraseDaBusca"));
        grade->addWidget(grupo, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    coluna->addLayout(grade);
}

}  // namespace tardomil
