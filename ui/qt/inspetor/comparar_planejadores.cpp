// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/inspetor/comparar_planejadores.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "inspecao/escala_calor.h"
#include "janela/janela.h"
#include "relatos/imagem_inspetor.h"
#include "ui/qt/comum/cor_qt.h"
#include "ui/qt/inspetor/botao_de_imagem.h"
#include "ui/qt/inspetor/frase_fixa.h"
#include "ui/qt/inspetor/pintura_inspetor.h"

namespace tardomil {

namespace {

// Puts several planners' searches of one scene side by side in a dialog, each in a group with its
// description, a painted field and a sentence, under one heat scale. The dialog holds the
// comparison, the fields read their searches from it, and the scale and the fields take the same
// maximum, so heat is measured alike across them. The constructor builds the widgets without words
// and MostraTextos fills them in, so a change of language rewrites the texts without rebuilding a
// widget.
constexpr int LadoMinimo = 6;
// Screens at least this tall leave room around the dialog.
constexpr int TelaGrande = 900;

// One planner's search on the comparison's grid, its cells as large as the widget allows.
class TCampoComparado : public QWidget {
public:
    TCampoComparado(const TBuscaComparada& busca, int32_t calorMaximo) : busca_(busca), calorMaximo_(calorMaximo) {
        setObjectName(QStringLiteral("CampoComparado"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The extra pixel matches the one Lado takes off before dividing: 20 columns need 20 * 6 +
        // 1 = 121 pixels, and (121 - 1) / 20 gives back cells of 6.
        setMinimumSize(Grade().Colunas() * LadoMinimo + 1, Grade().Linhas() * LadoMinimo + 1);
    }

    QSize sizeHint() const override { return {Grade().Colunas() * 16 + 1, Grade().Linhas() * 16 + 1}; }

protected:
    // Paints in layers, each over the one before: backgrounds, the field's outline, the route, the
    // cells' fronts, and last the ring of the meeting. The fronts need a second pass over the
    // cells, since drawn with the backgrounds they would end up under the route.
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        const TGradeInspetor& grade = Grade();
        const int32_t m = grade.Margem;
        for (int32_t x = -m; x < TJanela::Colunas + m; ++x)
            for (int32_t y = -m; y < TJanela::Linhas + m; ++y)
                DesenhaFundo(pintor, Celula(x, y), *busca_.Vistas.Em(x, y), !TJanela::DentroDoCampo(x, y), true,
                             calorMaximo_);
        // Without a margin the field's edge is the edge of the grid itself, so the outline is
        // drawn only when there are cells outside it.
        if (m > 0) {
            pintor.setPen(Caneta(BordaDoCampo));
            pintor.setBrush(Qt::NoBrush);
            pintor.drawRect(
                QRect(Celula(0, 0).topLeft(), Celula(TJanela::Colunas - 1, TJanela::Linhas - 1).bottomRight()));
        }
        QPolygonF centros;
        for (const TEstado& c : busca_.Busca.Rota) centros << QRectF(Celula(c.X, c.Y)).center();
        // A line needs two points; a route of one cell, or none, draws nothing here.
        if (centros.size() > 1) DesenhaLinha(pintor, centros, Lado(), true);
        for (int32_t x = -m; x < TJanela::Colunas + m; ++x)
            for (int32_t y = -m; y < TJanela::Linhas + m; ++y)
                DesenhaFrente(pintor, Celula(x, y), *busca_.Vistas.Em(x, y), true);
        if (busca_.Encontro) {
            const TEstado& onde = busca_.Encontro->Colisao.Celula;
            DesenhaForma(pintor, Celula(onde.X, onde.Y), AnelDoEncontro(Lado()));
        }
    }

private:
    const TGradeInspetor& Grade() const { return busca_.Vistas.Grade; }
    // Cells stay square, so the tighter of the two directions decides: a grid of 20 by 10 in a
    // widget of 401 by 181 gives min(400 / 20, 180 / 10) = 18. The floor of 2 keeps a cell from
    // vanishing in a tiny widget.
    int Lado() const {
        return std::max(2, std::min((width() - 1) / Grade().Colunas(), (height() - 1) / Grade().Linhas()));
    }
    // Takes field coordinates, negative in the left and top margin, and centres the grid in what
    // the whole cells leave over. With 20 columns of 18 pixels in a width of 401, the grid starts
    // at (401 - 360) / 2 = 20, which is where x = -Margem falls.
    QRect Celula(int32_t x, int32_t y) const {
        const int lado = Lado();
        const int esquerda = (width() - Grade().Colunas() * lado) / 2 + (x + Grade().Margem) * lado;
        const int topo = (height() - Grade().Linhas() * lado) / 2 + (y + Grade().Margem) * lado;
        return {esquerda, topo, lado, lado};
    }

    // Refers to an element of the dialog's comparacao_.Buscas, so that vector must not grow,
    // shrink or be replaced while the fields still paint.
    const TBuscaComparada& busca_;
    int32_t calorMaximo_;
};

// Made without a parent; the layout it is added to gives it one, and with it an owner.
QLabel* Rotulo(const char* nome, bool negrito) {
    auto* rotulo = new QLabel;
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setWordWrap(true);
    QFont fonte = rotulo->font();
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
    return rotulo;
}

}  // namespace

// The heat scale the fields share: pale to dark, with the counts the model names.
class TEscalaDoCalor : public QWidget {
public:
    explicit TEscalaDoCalor(int32_t maximo) : maximo_(maximo) {
        setObjectName(QStringLiteral("EscalaDoCalor"));
        // Room for the title, the bar and the numbers, with some to spare: at a line of 16 pixels
        // the height is 62 and the numbers end at 50.
        setFixedHeight(3 * fontMetrics().lineSpacing() + Faixa);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void PoeTitulo(QString titulo) {
        titulo_ = std::move(titulo);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        const int linha = fontMetrics().lineSpacing();
        pintor.setPen(palette().color(QPalette::WindowText));
        pintor.drawText(QRect(0, 0, width(), linha), Qt::AlignLeft | Qt::AlignVCenter,
                        fontMetrics().elidedText(titulo_, Qt::ElideRight, width()));
        // The side margin lets the numbers at the two ends stand centred under their marks.
        const QRect faixa(Margem, linha + 2, width() - 2 * Margem, Faixa);
        // One column of pixels at a time, with the share running from 0 at the first to exactly 1
        // at the last. The max in the division covers a bar one pixel wide.
        for (int x = 0; x < faixa.width(); ++x) {
            // The scale's own colour at each point: the count whose share it is.
            const double parte = static_cast<double>(x) / std::max(1, faixa.width() - 1);
            pintor.fillRect(faixa.left() + x, faixa.top(), 1, faixa.height(), CorQt(CorDaParteDoCalor(parte)));
        }
        pintor.setPen(palette().color(QPalette::Mid));
        pintor.drawRect(faixa.adjusted(0, 0, -1, -1));
        pintor.setPen(palette().color(QPalette::WindowText));
        for (const int32_t marca : MarcasDaEscala(maximo_)) {
            const QString texto = QString::number(marca);
            const int w = fontMetrics().horizontalAdvance(texto);
            // Uses the same width less one as the colours above, so a mark stands under the colour
            // of its own share: 0.5 on a bar of 201 pixels is 100 pixels in.
            const int x = faixa.left() + static_cast<int>(ParteDoCalor(marca, maximo_) * (faixa.width() - 1));
            pintor.drawLine(x, faixa.bottom(), x, faixa.bottom() + 3);
            // Pushes a number back inside the widget: in a width of 300, a text of 30 pixels
            // centred on x = 12 would start at -3 and starts at 0 instead.
            const int esquerda = std::clamp(x - w / 2, 0, width() - w);
            pintor.drawText(QRect(esquerda, faixa.bottom() + 3, w, linha), Qt::AlignCenter, texto);
        }
    }

private:
    static constexpr int Faixa = 14;
    static constexpr int Margem = 12;

    QString titulo_;
    int32_t maximo_;
};


TComparaPlanejadores::TComparaPlanejadores(TComparacaoBusca comparacao, QWidget* pai)
    : QDialog(pai), comparacao_(std::move(comparacao)) {
    setObjectName(QStringLiteral("CompararPlanejadores"));
    // The inspector opens the dialog with new and keeps no pointer to it, so closing must free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    auto* coluna = new QVBoxLayout(this);
    // With no sentence the label is never made and manhattan_ stays null, which MostraTextos
    // checks.
    if (!comparacao_.FraseManhattan.empty()) {
        manhattan_ = Rotulo("FraseManhattan", true);
        coluna->addWidget(manhattan_);
    }
    escala_ = new TEscalaDoCalor(comparacao_.CalorMaximo);
    coluna->addWidget(escala_);
    auto* grade = new QGridLayout;
    const size_t colunas = ColunasDaComparacao(comparacao_);
    // Each turn adds one entry to each of the three vectors, so index i means the same planner in
    // them and in Buscas; MostraTextos relies on it.
    for (size_t i = 0; i < comparacao_.Buscas.size(); ++i) {
        auto* grupo = grupos_.emplace_back(new QGroupBox);
        grupo->setObjectName(QStringLiteral("GrupoComparado"));
        auto* dentro = new QVBoxLayout(grupo);
        dentro->addWidget(descricoes_.emplace_back(new TFraseFixa("DescricaoDoPlanejador", 2)));
        // The stretch gives spare height to the field alone. The sentences around it have fixed
        // heights, so fields in one row stay level whatever their texts say.
        dentro->addWidget(new TCampoComparado(comparacao_.Buscas[i], comparacao_.CalorMaximo), 1);
        dentro->addWidget(frases_.emplace_back(new TFraseFixa("FraseDaBusca", 3)));
        // Fills row by row: with 2 columns, planner 3 goes to row 1, column 1.
        grade->addWidget(grupo, static_cast<int>(i / colunas), static_cast<int>(i % colunas));
    }
    coluna->addLayout(grade, 1);
    auto* embaixo = new QHBoxLayout;
    embaixo->addStretch(1);
    embaixo->addWidget(
        new TBotaoDeImagem(*this, "BtnSalvarImagemDaComparacao", [this] { return SvgDaComparacao(comparacao_); }));
    coluna->addLayout(embaixo);
    MostraTextos();
}

void TComparaPlanejadores::MostraTextos() {
    setWindowTitle(tr("Comparar planejadores"));
    if (manhattan_) manhattan_->setText(QString::fromStdString(comparacao_.FraseManhattan));
    escala_->PoeTitulo(QString::fromStdString(comparacao_.TituloDaEscala));
    for (size_t i = 0; i < comparacao_.Buscas.size(); ++i) {
        const TBuscaComparada& busca = comparacao_.Buscas[i];
        grupos_[i]->setTitle(QString::fromStdString(busca.Nome));
        descricoes_[i]->PoeTexto(QString::fromStdString(busca.Descricao));
        frases_[i]->PoeTexto(QString::fromStdString(busca.Frase));
    }
}

// The sentences are stored in comparacao_ already written out, so they must be composed again
// before MostraTextos copies them to the widgets.
void TComparaPlanejadores::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    RedigeComparacao(comparacao_);
    MostraTextos();
}

// Most of a large screen the first time it shows, and all of a small one, so that the
// fields are as large as they can be.
void TComparaPlanejadores::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The flag is set on the first show even when there is no screen, so later shows keep whatever
    // size the user gave the dialog.
    if (std::exchange(dimensionado_, true) || !screen()) return;
    const QRect livre = screen()->availableGeometry();
    // A free area of 1920 by 1080 gives 1632 by 918, while one 768 high is filled. The resize must
    // come before the move, which centres by the new rect().
    resize(livre.height() >= TelaGrande ? livre.size() * 0.85 : livre.size());
    move(livre.center() - rect().center());
}

}  // namespace tardomil
