// SPDX-License-Identifier: GPL-3.0-or-later
// The main field's pictures: the field as it stands, as PNG or SVG, and the latest
// match as an animated GIF, made from what the field showed as the match played.
#include <QAction>
#include <QMenu>

#include "gif/gif_do_filme.h"
#include "relatos/filme_campo.h"
#include "relatos/imagem_campo.h"
#include "simulation/aguarda.h"
#include "simulation/registro_partida.h"
#include "ui/qt/campo.h"
#include "ui/qt/comum/imagem_em_arquivo.h"
#include "ui/qt/form1.h"
#include "ui/qt/inspetor/sinais_registro.h"

namespace tardomil {

namespace {

// Copies the colours now on the field, indexed by column and then by row. Both the still picture
// and the film's first frame start from such a copy.
GradeDoCampo GradeNaTela(const TCampo& campo) {
    GradeDoCampo grade;
    for (int32_t x = 0; x < TJanela::Colunas; ++x)
        for (int32_t y = 0; y < TJanela::Linhas; ++y) grade[static_cast<size_t>(x)][static_cast<size_t>(y)] = campo.Cor(x, y);
    return grade;
}

// A text by value: the command outlives the call that makes it (simulation/tarefa.h).
// cppcheck-suppress passedByValue
TComando<void> Aviso(std::string texto) { co_await Mensagem(texto); }

// cppcheck-suppress passedByValue
TComando<void> Falha(std::string texto) { co_await MostraErro(texto); }

// Made without a caption, which Traduz supplies in the current language; the object name is what
// identifies the action.
QAction* Acao(QWidget* dono, const char* nome) {
    auto* acao = new QAction(dono);
    acao->setObjectName(QString::fromLatin1(nome));
    return acao;
}

}  // namespace

// Needs the field's menu and sinais_ to exist already. It makes filme_, which the other methods
// here use without checking, so it must run before a match can start.
void TForm1::LigaImagens() {
    filme_ = std::make_unique<TFilmeDoCampo>();
    auto* menu = campo_->findChild<QMenu*>(QStringLiteral("MenuDoCampo"));
    QAction* imagem = Acao(campo_, "AcaoSalvarImagemDoCampo");
    connect(imagem, &QAction::triggered, this, [this] {
        PedeArquivo(CriaDialogoDeImagem(*this, QStringLiteral("DialogoImagemDoCampo"), tr("Salvar imagem do campo"),
                                        TipoDeImagem::Quadro),
                    &TForm1::SalvaImagemDoCampo);
    });
    QAction* animacao = Acao(campo_, "AcaoSalvarAnimacao");
    connect(animacao, &QAction::triggered, this, [this] {
        // Asked at each click, before the dialog, so that nobody chooses a file for a film with no
        // pictures.
        if (filme_->Vazio()) {
            condutor_.Executa(Aviso(tr("Nenhuma partida foi jogada ainda: a animação é a da última partida, "
                                       "gravada enquanto ela é jogada.")
                                        .toStdString()));
            return;
        }
        PedeArquivo(CriaDialogoDeImagem(*this, QStringLiteral("DialogoAnimacao"), tr("Salvar animação da partida"),
                                        TipoDeImagem::Animacao),
                    &TForm1::SalvaAnimacao);
    });
    menu->addSeparator();
    menu->addAction(imagem);
    menu->addAction(animacao);

    // The match's pictures, as the field shows them, up to the end of its record.
    connect(sinais_.get(), &TSinaisDoRegistro::Mudou, this, [this] {
        // The signal tells of any change in the record, so the film stops only once the record is
        // no longer running. Later field updates then stay out of it.
        if (!registro_->EmCurso()) filmando_ = false;
    });
    // Painted cells reach the film without a time; the length of a pause comes only from here.
    connect(&condutor_, &TCondutor::PausaIniciada, this, [this](uint32_t milissegundos) {
        if (filmando_) filme_->Pausou(milissegundos);
    });
    connect(&condutor_, &TCondutor::MensagemIniciada, this, [this] {
        if (filmando_) filme_->MensagemMostrada({});
    });
}

// BStartClick calls this before it runs the match, so that the first cell painted already finds
// the starting grid in place and filming on.
void TForm1::ComecaFilme() {
    filme_->Comeca(GradeNaTela(*campo_));
    filmando_ = true;
}

// Reached from PintaCelulaDoCampo only while filmando_ is true, after the field itself has been
// painted.
void TForm1::Filma(int32_t X, int32_t Y, TColor cor) { filme_->CelulaPintada(X, Y, cor); }

// Runs once the dialog has closed, so the picture shows the field at that moment, not when the
// menu was opened.
void TForm1::SalvaImagemDoCampo(const QString& arquivo) { Grava(GravaImagem(arquivo, SvgDoCampo(GradeNaTela(*campo_)))); }

// The film outlasts its match and can be saved again until ComecaFilme starts the next one. If it
// reached its limit of frames, a notice says that the end is not in it.
void TForm1::SalvaAnimacao(const QString& arquivo) {
    Grava(GravaBytes(arquivo, GifDoFilme(filme_->Quadros())));
    if (filme_->Cortado())
        condutor_.Executa(Aviso(tr("A animação tem só os primeiros %1 quadros da partida.")
                                    .arg(TFilmeDoCampo::QuadrosMaximos)
                                    .toStdString()));
}

// An empty optional means success and shows nothing. Falha takes its own copy of the text, so the
// box may stay open after erro is gone.
void TForm1::Grava(const std::optional<std::string>& erro) {
    if (erro) condutor_.Executa(Falha(*erro));
}

}  // namespace tardomil
