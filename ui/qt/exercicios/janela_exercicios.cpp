// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/exercicios/janela_exercicios.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "exercicios/arquivo_exercicio.h"
#include "exercicios/link_exercicio.h"
#include "exercicios/vista_no_inspetor.h"
#include "inspecao/modelo_inspetor.h"
#include "ui/qt/comum/aplicacao.h"
#include "ui/qt/comum/imagem_em_arquivo.h"
#include "ui/qt/comum/pecas.h"
#include "ui/qt/exercicios/campo_exercicio.h"
#include "ui/qt/exercicios/dialogo_json.h"
#include "ui/qt/exercicios/legenda_das_marcas.h"
#include "ui/qt/exercicios/painel_da_resposta.h"

namespace tardomil {

namespace {

// Runs an exercise in a window: opens it from a file, a link or a ready object, asks its
// questions, shows the corrections and writes the result. Each way of opening ends in Comeca,
// which replaces session, model and field together; MostraQuestao, MostraRespondida and MostraFim
// then draw the state the session is in. Answers reach the session through Responde, and Proxima
// moves on. The flag gravado_ tells whether answers would be lost by a switch. Fixed texts are set
// through textos_, so that a change of language can repeat them.
constexpr int LarguraDaQuestao = 400;

// Plain text, so that a title or statement containing something like "<b>" is shown as written and
// not read as markup. The label has no parent until a layout takes it.
QLabel* Frase(const char* nome) {
    auto* rotulo = new QLabel;
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setWordWrap(true);
    rotulo->setTextFormat(Qt::PlainText);
    return rotulo;
}

// The same file, whether or not it exists yet.
bool MesmoArquivo(const QString& a, const QString& b) {
    const QFileInfo x(a), y(b);
    // The canonical path sees through symbolic links, but it is empty for a file that does not
    // exist: two different missing files would then compare equal. So it serves only when both
    // exist, and the absolute path decides otherwise.
    if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
    return x.absoluteFilePath() == y.absoluteFilePath();
}

}  // namespace

// Builds the widgets once, with no session yet: the layer slider, the answer panel and the saving
// buttons stay hidden or disabled until Comeca provides one.
TJanelaExercicios::TJanelaExercicios() {
    setObjectName(QStringLiteral("JanelaExercicios"));
    textos_.Poe([this] { setWindowTitle(tr("Exercícios")); });
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 8);
    coluna->setSpacing(6);
    coluna->addWidget(CriaBarra());
    aviso_ = Frase("Aviso");
    aviso_->hide();
    coluna->addWidget(aviso_);
    titulo_ = Frase("TituloDoExercicio");
    titulo_->setFont(Fonte(15, true));
    coluna->addWidget(titulo_);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(CriaColunaDoCampo(), 1);
    corpo->addWidget(CriaColunaDaQuestao());
    coluna->addLayout(corpo, 1);
    resize(1000, 700);
}

TJanelaExercicios::~TJanelaExercicios() = default;

QWidget* TJanelaExercicios::CriaBarra() {
    auto* barra = new QWidget;
    auto* linhas = new QVBoxLayout(barra);
    linhas->setContentsMargins(0, 0, 0, 0);
    auto* fila = new QHBoxLayout;
    linhas->addLayout(fila);
    QPushButton* abrirExercicio = Botao(fila, "BtnAbrirExercicio");
    connect(abrirExercicio, &QPushButton::clicked, this, &TJanelaExercicios::PedeArquivo);
    QPushButton* colarLink = Botao(fila, "BtnColarLink");
    connect(colarLink, &QPushButton::clicked, this, [this] {
        barraDoLink_->show();
        const QString colado = QGuiApplication::clipboard()->text().trimmed();
        // An empty clipboard leaves the link already in the box; either way the text ends up
        // selected, ready to be replaced.
        if (!colado.isEmpty()) link_->setText(colado);
        link_->setFocus();
        link_->selectAll();
    });
    gravarExercicio_ = Botao(fila, "BtnGravarExercicio");
    gravarExercicio_->setEnabled(false);
    connect(gravarExercicio_, &QPushButton::clicked, this, [this] {
        PedeArquivoParaGravar("DialogoGravarExercicio", tr("Gravar exercício"), tr("Exercício (*.json)"), {},
                              &TJanelaExercicios::GravaExercicio);
    });
    fila->addStretch(1);
    auto* rotuloNome = new QLabel;
    fila->addWidget(rotuloNome);
    nome_ = new QLineEdit;
    nome_->setObjectName(QStringLiteral("CampoNome"));
    nome_->setMinimumWidth(220);
    connect(nome_, &QLineEdit::editingFinished, this, &TJanelaExercicios::ConfereNome);
    fila->addWidget(nome_);

    barraDoLink_ = new QWidget;
    auto* doLink = new QHBoxLayout(barraDoLink_);
    doLink->setContentsMargins(0, 0, 0, 0);
    auto* rotuloLink = new QLabel;
    doLink->addWidget(rotuloLink);
    link_ = new QLineEdit;
    link_->setObjectName(QStringLiteral("CampoLink"));
    doLink->addWidget(link_, 1);
    QPushButton* abrir = Botao(doLink, "BtnAbrirLink");
    connect(abrir, &QPushButton::clicked, this, [this] { AbreLink(link_->text()); });
    connect(link_, &QLineEdit::returnPressed, this, [this] { AbreLink(link_->text()); });
    barraDoLink_->hide();
    linhas->addWidget(barraDoLink_);
    // Poe runs the function at once and keeps it for later, so the widgets must exist by now, and
    // the local pointers are captured by copy because the function outlives this call.
    textos_.Poe([=, this] {
        abrirExercicio->setText(tr("Abrir exercício…"));
        colarLink->setText(tr("Colar link…"));
        gravarExercicio_->setText(tr("Gravar exercício…"));
        rotuloNome->setText(tr("Nome:"));
        nome_->setPlaceholderText(tr("o seu nome, para o resultado"));
        rotuloLink->setText(tr("Link:"));
        link_->setPlaceholderText(tr("?exercicio=… ou o endereço inteiro"));
        abrir->setText(tr("Abrir"));
    });
    return barra;
}

QWidget* TJanelaExercicios::CriaColunaDoCampo() {
    colunaDoCampo_ = new QWidget;
    auto* coluna = new QVBoxLayout(colunaDoCampo_);
    coluna->setContentsMargins(0, 0, 0, 0);
    // Holds the field's place until the first exercise; Comeca finds it by this name to hide it
    // and inserts the field at the top of the same layout.
    QLabel* vazio = Frase("SemExercicio");
    vazio->setAlignment(Qt::AlignCenter);
    coluna->addWidget(vazio, 1);
    auto* fila = new QHBoxLayout;
    rotuloCamada_ = new QLabel;
    rotuloCamada_->setObjectName(QStringLiteral("RotuloCamada"));
    fila->addWidget(rotuloCamada_);
    camada_ = new QSlider(Qt::Horizontal);
    camada_->setObjectName(QStringLiteral("SliderCamada"));
    textos_.Poe([this, vazio] {
        vazio->setText(tr("Abra um exercício: um arquivo (\"Abrir exercício…\"), um link (\"Colar link…\") ou o que "
                          "\"Criar exercício\" fez no Inspetor da Busca."));
        // Wide enough for a three-digit layer, so that the slider does not shift as t goes from 9
        // to 10 or from 99 to 100. It is measured again for each language, as the caption's length
        // changes with it.
        rotuloCamada_->setMinimumWidth(rotuloCamada_->fontMetrics().horizontalAdvance(tr("Camada t = %1").arg(999)) + 8);
        camada_->setToolTip(tr("A camada de tempo t que o campo mostra (Page Up, Page Down)"));
    });
    connect(camada_, &QSlider::valueChanged, this, [this](int tempo) {
        // Nothing to move before an exercise is open, and no redraw for the time the model already
        // stands on.
        if (!modelo_ || tempo == modelo_->Reprodutor().Tempo()) return;
        // The model moves first, because both the field and the caption read the time from it.
        modelo_->EscolheTempo(tempo);
        campo_->Atualiza();
        MostraCamada();
    });
    fila->addWidget(camada_, 1);
    coluna->addLayout(fila);
    rotuloCamada_->hide();
    camada_->hide();
    return colunaDoCampo_;
}

QWidget* TJanelaExercicios::CriaColunaDaQuestao() {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 6, 0);
    // The buttons beside the header, where they stay whatever the question's length.
    auto* fila = new QHBoxLayout;
    cabecalho_ = Frase("Cabecalho");
    cabecalho_->setFont(Fonte(15, true));
    fila->addWidget(cabecalho_, 1);
    proxima_ = Botao(fila, "BtnProxima");
    proxima_->setAutoDefault(true);
    proxima_->hide();
    connect(proxima_, &QPushButton::clicked, this, &TJanelaExercicios::Proxima);
    gravarResultado_ = Botao(fila, "BtnGravarResultado");
    gravarResultado_->hide();
    connect(gravarResultado_, &QPushButton::clicked, this, &TJanelaExercicios::PedeGravacao);
    coluna->addLayout(fila);
    enunciado_ = Frase("Enunciado");
    coluna->addWidget(enunciado_);
    painel_ = new TPainelDaResposta;
    // The text returned tells the panel how it went: empty when the answer was taken, otherwise
    // the reason it was not.
    painel_->AoResponder = [this](const TResposta& resposta) { return Responde(resposta); };
    painel_->hide();
    coluna->addWidget(painel_);
    revisao_ = new QListWidget;
    revisao_->setObjectName(QStringLiteral("ListaDeRespostas"));
    revisao_->setTextElideMode(Qt::ElideRight);
    revisao_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    revisao_->hide();
    connect(revisao_, &QListWidget::currentRowChanged, this, &TJanelaExercicios::MostraRevisao);
    coluna->addWidget(revisao_);
    veredito_ = Frase("Veredito");
    coluna->addWidget(veredito_);
    legenda_ = new TLegendaDasMarcas;
    coluna->addWidget(legenda_);
    placar_ = Frase("Placar");
    coluna->addWidget(placar_);
    auto* csv = new QHBoxLayout;
    linhaCsv_ = new QLineEdit;
    linhaCsv_->setObjectName(QStringLiteral("LinhaCsv"));
    linhaCsv_->setReadOnly(true);
    csv->addWidget(linhaCsv_, 1);
    copiarCsv_ = new QPushButton;
    copiarCsv_->setObjectName(QStringLiteral("BtnCopiarCsv"));
    copiarCsv_->setAutoDefault(false);
    connect(copiarCsv_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(linhaCsv_->text() + QLatin1Char('\n')); });
    csv->addWidget(copiarCsv_);
    coluna->addLayout(csv);
    linhaCsv_->hide();
    copiarCsv_->hide();
    coluna->addStretch(1);
    textos_.Poe([this] {
        proxima_->setText(tr("Próxima"));
        proxima_->setToolTip(tr("Enter depois de responder; sem resposta, pula a questão"));
        gravarResultado_->setText(tr("Gravar resultado…"));
        linhaCsv_->setToolTip(tr("A linha do resultado para a planilha da turma"));
        copiarCsv_->setText(tr("Copiar linha CSV"));
    });

    // Enter goes on once an answer was told, wherever the focus is.
    for (const int tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* atalho = new QShortcut(QKeySequence(tecla), this);
        atalho->setObjectName(QStringLiteral("AtalhoProxima"));
        // Off while a question waits, since an active shortcut would take Enter before the field
        // or the panel could use it to answer. Return and the keypad's Enter are two keys, hence
        // two shortcuts; they share one name so that findChildren switches both.
        atalho->setEnabled(false);
        connect(atalho, &QShortcut::activated, this, &TJanelaExercicios::Proxima);
    }

    rolagem_ = new QScrollArea;
    rolagem_->setObjectName(QStringLiteral("ColunaDaQuestao"));
    rolagem_->setWidget(conteudo);
    // The content follows the fixed width of the column, so long statements wrap and only the
    // height scrolls.
    rolagem_->setWidgetResizable(true);
    rolagem_->setFrameShape(QFrame::NoFrame);
    rolagem_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem_->setFixedWidth(LarguraDaQuestao);
    return rolagem_;
}

// --- Opening ---

void TJanelaExercicios::Abre(TExercicio exercicio) {
    // The exercise may have to wait for the user's confirmation, and std::function needs a
    // callable it can copy. The shared pointer gives it one and still lets the exercise be moved
    // into the session when the time comes.
    auto dono = std::make_shared<TExercicio>(std::move(exercicio));
    ConfirmaTroca([this, dono] { Comeca(TSessaoExercicio::Abre(std::move(*dono)), {}); });
}

void TJanelaExercicios::AbreLink(const QString& link) {
    QString consulta = link.trimmed();
    // Keeps the query alone: "pagina?exercicio=abc#topo" becomes "?exercicio=abc#topo" here and
    // "?exercicio=abc" after the fragment is cut. Text without a question mark goes to the reader
    // from its start.
    if (const qsizetype interrogacao = consulta.indexOf(QLatin1Char('?')); interrogacao >= 0)
        consulta = consulta.mid(interrogacao);
    if (const qsizetype fragmento = consulta.indexOf(QLatin1Char('#')); fragmento >= 0) consulta.truncate(fragmento);
    auto lido = LeLinkDoExercicio(consulta.toStdString());
    if (auto* erro = std::get_if<std::string>(&lido)) return Avisa(QString::fromStdString(*erro), true);
    auto dono = std::make_shared<TExercicio>(std::get<TExercicio>(std::move(lido)));
    ConfirmaTroca([this, dono] {
        Comeca(TSessaoExercicio::Abre(std::move(*dono)), {});
        if (sessao_) barraDoLink_->hide();
    });
}

void TJanelaExercicios::AbreArquivo(const QString& caminho) {
    const QString nome = QDir::toNativeSeparators(caminho);
    // LeBytes may return one byte more than the limit, so an oversized file arrives visibly too
    // long instead of looking complete at the limit.
    const std::optional<std::string> bytes = LeBytes(caminho, static_cast<qint64>(kTamanhoMaximoDoArquivo));
    if (!bytes) return Avisa(QStringLiteral("Cannot open file ") + nome, true);
    // Read and checked before ConfirmaTroca, so that the user is not asked about giving up answers
    // for a file that cannot be used.
    auto lido = LeExercicio(*bytes);
    if (auto* erro = std::get_if<std::string>(&lido))
        return Avisa(tr("O exercício %1 foi recusado: %2.").arg(nome, QString::fromStdString(*erro)), true);
    auto dono = std::make_shared<TExercicio>(std::get<TExercicio>(std::move(lido)));
    ConfirmaTroca([this, dono, caminho] { Comeca(TSessaoExercicio::Abre(std::move(*dono)), caminho); });
}

void TJanelaExercicios::PedeArquivo() {
    QPointer<QFileDialog> dialogo = CriaDialogoJson(*this, QStringLiteral("DialogoAbrirExercicio"),
                                                    tr("Abrir exercício"), tr("Exercício (*.json)"), false);
    // The dialog has already asked for its own deletion, but that happens only from the event
    // loop, so the choice can still be read here. The QPointer covers a dialog destroyed by other
    // means.
    connect(dialogo, &QDialog::finished, this, [this, dialogo] {
        if (!dialogo) return;
        if (const std::optional<QString> arquivo = JsonEscolhido(*dialogo)) AbreArquivo(*arquivo);
    });
    dialogo->open();
}

void TJanelaExercicios::ConfirmaTroca(std::function<void()> troca) {
    // With no session, or with no answer since the last save, the switch runs at once. Otherwise
    // it runs only on a yes; on cancel it is dropped together with the exercise it holds, and the
    // current session goes on untouched. Comeca and GravaResultado set gravado_, and Responde
    // clears it.
    if (!sessao_ || gravado_) return troca();
    Confirma(tr("As respostas dadas a este exercício ainda não foram gravadas. Abrir o outro exercício mesmo "
                "assim, e deixá-las?"),
             tr("Abrir o outro"), std::move(troca));
}

// Returns before the user answers: whatever depends on the answer belongs in 'depois', not after
// the call.
void TJanelaExercicios::Confirma(const QString& pergunta, const QString& sim, std::function<void()> depois) {
    auto* caixa = new QMessageBox(QMessageBox::Question, TituloDaAplicacao, pergunta, QMessageBox::NoButton, this);
    caixa->setObjectName(QStringLiteral("CaixaDeConfirmacao"));
    QPushButton* aceita = caixa->addButton(sim, QMessageBox::AcceptRole);
    caixa->addButton(tr("Cancelar"), QMessageBox::RejectRole);
    caixa->setWindowModality(Qt::WindowModal);
    connect(
        caixa, &QDialog::finished, this,
        [caixa, aceita, depois = std::move(depois)] {
            // Only the accepting button counts, so Esc or closing the box means no. The box is
            // still emitting finished at this point, which is why it is deleted later and not
            // here.
            if (caixa->clickedButton() == aceita) depois();
            caixa->deleteLater();
        },
        Qt::SingleShotConnection);
    caixa->open();
}

// Shared by both kinds of saving, which differ in the texts and in the member function that
// writes. That function runs after the dialog, and perhaps a confirmation, has closed; an empty
// 'sugestao' leaves the name blank.
void TJanelaExercicios::PedeArquivoParaGravar(const char* nome, const QString& titulo, const QString& filtro,
                                              const QString& sugestao, void (TJanelaExercicios::*grava)(const QString&)) {
    QPointer<QFileDialog> dialogo = CriaDialogoJson(*this, QString::fromLatin1(nome), titulo, filtro, true);
    if (!sugestao.isEmpty()) dialogo->selectFile(sugestao);
    connect(dialogo, &QDialog::finished, this, [this, dialogo, grava] {
        if (!dialogo) return;
        const std::optional<QString> arquivo = JsonEscolhido(*dialogo);
        if (!arquivo) return;
        // The exercise's own file is refused by what writes; any other file that exists
        // is written over only once the user agrees.
        const bool doExercicio = !arquivoDoExercicio_.isEmpty() && MesmoArquivo(*arquivo, arquivoDoExercicio_);
        if (doExercicio || !QFileInfo::exists(*arquivo)) return (this->*grava)(*arquivo);
        Confirma(tr("%1 já existe. Gravar por cima dele?").arg(QDir::toNativeSeparators(*arquivo)),
                 tr("Gravar por cima"), [this, grava, caminho = *arquivo] { (this->*grava)(caminho); });
    });
    dialogo->open();
}

void TJanelaExercicios::Comeca(std::variant<TSessaoExercicio, std::string> aberta, const QString& arquivo) {
    // A refused exercise only produces a notice: the session, model and field in place stay as
    // they were. The file's name is added to the reason when there is a file; an exercise from a
    // link or from Abre comes with an empty path.
    if (auto* erro = std::get_if<std::string>(&aberta)) {
        const QString motivo = QString::fromStdString(*erro);
        return Avisa(arquivo.isEmpty() ? motivo
                                       : tr("O exercício %1 foi recusado: %2.").arg(QDir::toNativeSeparators(arquivo), motivo),
                     true);
    }
    // The field reads the model, and the model the session's record: each goes after
    // what reads it.
    delete campo_;
    campo_ = nullptr;
    modelo_.reset();
    // Built in the reverse order of the release: the session first, the model on its record, then
    // the field on the model.
    sessao_ = std::make_unique<TSessaoExercicio>(std::get<TSessaoExercicio>(std::move(aberta)));
    modelo_ = std::make_unique<TModeloInspetor>(sessao_->Registro());
    arquivoDoExercicio_ = arquivo;
    // Nothing has been answered yet, so nothing would be lost by opening another exercise.
    gravado_ = true;
    if (QWidget* vazio = colunaDoCampo_->findChild<QWidget*>(QStringLiteral("SemExercicio"))) vazio->hide();
    campo_ = new TCampoExercicio(*modelo_, colunaDoCampo_);
    // A picked node is handed to the panel, as an answer to the question it is asking, and not
    // straight to the session.
    campo_->AoEscolherNoh = [this](int32_t X, int32_t Y, int32_t T) { painel_->Responde(TRespostaNoh{{X, Y}, T}); };
    campo_->AoMudarCamada = [this] { MostraCamada(); };
    // Goes above the slider's row, with the stretch that makes it take the free height.
    static_cast<QVBoxLayout*>(colunaDoCampo_->layout())->insertWidget(0, campo_, 1);
    rotuloCamada_->show();
    camada_->show();
    gravarExercicio_->setEnabled(true);
    // The name box outlives the exercises, so a name typed earlier is given to the new session as
    // well. A refusal is not told here; ConfereNome tells it when the name is edited or the result
    // is saved.
    if (!nome_->text().trimmed().isEmpty()) sessao_->DefineNome(nome_->text().toStdString());

    MostraTitulo();
    aviso_->hide();
    linhaCsv_->hide();
    copiarCsv_->hide();
    revisao_->hide();
    gravarResultado_->show();
    proxima_->show();
    MostraQuestao();
}

void TJanelaExercicios::MostraTitulo() {
    const TExercicio& exercicio = sessao_->Exercicio().Exercicio();
    const QString modo = sessao_->Modo() == ModoExercicio::Prova
                             ? tr("Prova: as respostas são corrigidas só no fim.")
                             : tr("Prática: cada resposta é corrigida na hora.");
    // An exercise titled "Grades" shows "Grades — " followed by the mode's sentence; one without a
    // title shows the sentence alone.
    titulo_->setText(exercicio.Titulo.empty() ? modo : QString::fromStdString(exercicio.Titulo) + QStringLiteral(" — ") + modo);
}

// An empty text hides the notice; otherwise errors are red and successes green.
void TJanelaExercicios::Avisa(const QString& texto, bool erro) {
    aviso_->setText(texto);
    aviso_->setStyleSheet(erro ? QStringLiteral("color: #b00000") : QStringLiteral("color: #006000"));
    aviso_->setVisible(!texto.isEmpty());
}

void TJanelaExercicios::ConfereNome() {
    if (!sessao_) return;
    // DefineNome answers with an empty string when it takes the name and with the reason when it
    // does not.
    const std::string erro = sessao_->DefineNome(nome_->text().toStdString());
    if (!erro.empty()) Avisa(tr("Esse nome não pode ser usado: %1.").arg(QString::fromStdString(erro)), true);
}

// --- Answering ---

QString TJanelaExercicios::Responde(const TResposta& resposta) {
    // The session decides first. On a refusal its reason goes back to the panel and nothing else
    // in the window changes, so the question stays open.
    const std::string erro = sessao_->Responde(resposta, QDateTime::currentMSecsSinceEpoch());
    if (!erro.empty()) return tr("Resposta não aceita: %1.").arg(QString::fromStdString(erro));
    gravado_ = false;
    // A correction available now is shown, and the question stays until Enter or the button moves
    // on. In an exam the corrections are held back until the end, so there is none here and the
    // next question comes at once.
    if (const TCorrecao* correcao = sessao_->Correcao(sessao_->Atual()))
        MostraRespondida(*correcao);
    else
        Proxima();
    return {};
}

void TJanelaExercicios::MostraRespondida(const TCorrecao& correcao) {
    // Panel and field are both closed, so that the corrected question takes no second answer.
    // MostraQuestao opens them again for the next one.
    painel_->Trava();
    campo_->AceitaNoh(false);
    MostraCorrecao(correcao);
    placar_->setText(Texto(sessao_->TextoDoPlacar()));
    // From here on Enter means "next", wherever the focus is.
    for (QShortcut* atalho : findChildren<QShortcut*>(QStringLiteral("AtalhoProxima"))) atalho->setEnabled(true);
    proxima_->setFocus();
}

void TJanelaExercicios::Proxima() {
    // Reached from the button, the shortcuts and Responde; once the session has ended there is
    // nothing to advance. Moving on from a question without an answer skips it.
    if (!sessao_ || sessao_->Terminada()) return;
    sessao_->Proxima();
    MostraQuestao();
}

void TJanelaExercicios::MostraQuestao() {
    // Switched off before the test for the end, so that Enter does nothing in the final review
    // either.
    for (QShortcut* atalho : findChildren<QShortcut*>(QStringLiteral("AtalhoProxima"))) atalho->setEnabled(false);
    if (sessao_->Terminada()) return MostraFim();
    const TQuestaoPreparada& questao = sessao_->Questao();
    // The model takes the view before the field does: PoeVista redraws from where the model
    // stands, and AceitaNoh puts the frame on the robot of the scene the model has by then.
    AplicaVista(*modelo_, questao.Vista);
    campo_->PoeVista(questao.Vista);
    campo_->AceitaNoh(questao.Questao.Tipo == TipoQuestao::ProximaEscolha);
    cabecalho_->setText(Texto(sessao_->Cabecalho()));
    enunciado_->setText(Texto(questao.Enunciado));
    painel_->Pergunta(questao);
    painel_->show();
    veredito_->clear();
    veredito_->hide();
    legenda_->PoeMarcas(questao.Vista.Marcas);
    if (sessao_->Modo() == ModoExercicio::Pratica) {
        placar_->setText(Texto(sessao_->TextoDoPlacar()));
    } else {
        // Counted over the whole exercise and not up to the current question: with 10 questions, 3
        // answered and 1 skipped, the text says 3 of 10.
        int respondidas = 0;
        for (int32_t i = 0; i < sessao_->NumQuestoes(); ++i) respondidas += sessao_->Respondida(i) ? 1 : 0;
        placar_->setText(tr("%1 de %2 respondidas; o placar e as correções saem no fim.")
                             .arg(respondidas)
                             .arg(sessao_->NumQuestoes()));
    }
    // Practice can be saved at any moment; an exam only after its last question, when MostraFim
    // enables the button.
    gravarResultado_->setEnabled(sessao_->Modo() == ModoExercicio::Pratica);
    MostraCamada();
    // Last, so that the arrow keys and Enter work on the field without a click first.
    if (questao.Questao.Tipo == TipoQuestao::ProximaEscolha) campo_->setFocus();
}

void TJanelaExercicios::MostraCorrecao(const TCorrecao& correcao) {
    // Serves both a question just answered and one chosen in the final review. As in
    // MostraQuestao, the model moves before the field is redrawn.
    AplicaVista(*modelo_, correcao.Vista);
    campo_->PoeVista(correcao.Vista);
    veredito_->setText(Texto(correcao.Frase));
    veredito_->show();
    veredito_->setStyleSheet(correcao.Certa ? QStringLiteral("color: #006000") : QStringLiteral("color: #b00000"));
    legenda_->PoeMarcas(correcao.Vista.Marcas);
    MostraCamada();
}

void TJanelaExercicios::MostraFim() {
    campo_->AceitaNoh(false);
    painel_->hide();
    proxima_->hide();
    cabecalho_->setText(Texto(sessao_->TextoDoPlacar()));
    placar_->clear();
    gravarResultado_->setEnabled(true);
    // Rebuilding the list could change its current row and so call MostraRevisao while the rows
    // are incomplete. This also runs again on a change of language, when the list is already full.
    revisao_->blockSignals(true);
    revisao_->clear();
    for (int32_t i = 0; i < sessao_->NumQuestoes(); ++i) {
        // Relies on a finished session having a correction for each question, including those
        // skipped.
        const TCorrecao* correcao = sessao_->Correcao(i);
        auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(Texto(correcao->Frase)), revisao_);
        item->setToolTip(Texto(correcao->Frase));
    }
    revisao_->blockSignals(false);
    // Every answer in view up to ten; more scroll.
    const int linhas = std::min(sessao_->NumQuestoes(), 10);
    // Rows, both frame edges and 2 pixels to spare: 4 questions with rows of 20 and a frame of 1
    // give 80 + 2 + 2 = 84, while 25 questions stop at 10 rows and give 204.
    revisao_->setFixedHeight(linhas * revisao_->sizeHintForRow(0) + 2 * revisao_->frameWidth() + 2);
    revisao_->show();
    // Signals are on again, so choosing the first row runs MostraRevisao, which fills in the
    // statement, the field and the verdict.
    revisao_->setCurrentRow(0);
    revisao_->setFocus();
}

void TJanelaExercicios::MostraRevisao(int questao) {
    // The list reports row -1 when it has no current row.
    if (!sessao_ || questao < 0 || questao >= sessao_->NumQuestoes()) return;
    enunciado_->setText(Texto(sessao_->Exercicio().Questao(questao).Enunciado));
    if (const TCorrecao* correcao = sessao_->Correcao(questao)) MostraCorrecao(*correcao);
}

void TJanelaExercicios::MostraCamada() {
    if (!modelo_) return;
    const int32_t tempo = modelo_->Reprodutor().Tempo();
    // The slider must follow the model here, not drive it. With the slider at 40 and a new maximum
    // of 20, setRange alone would move it to 20, and valueChanged would send the model there
    // before setValue ran.
    camada_->blockSignals(true);
    camada_->setRange(0, modelo_->Reprodutor().TempoMaximo());
    camada_->setValue(tempo);
    camada_->blockSignals(false);
    rotuloCamada_->setText(tr("Camada t = %1").arg(tempo));
}

// A message already shown stays in the language it was said in; what the learner is
// looking at is drawn again where it stands.
void TJanelaExercicios::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    textos_.PoeDeNovo();
    if (!sessao_) return;
    // The session and the model hold texts of their own; both renew them before anything below
    // draws from them.
    sessao_->Retraduz();
    modelo_->IdiomaMudou();
    MostraTitulo();
    if (sessao_->Terminada()) {
        // MostraFim goes back to the first row, so the row under review is kept and put back.
        const int revista = revisao_->currentRow();
        MostraFim();
        revisao_->setCurrentRow(revista);
        return;
    }
    // Draws the question as still open, with the field accepting a node and the shortcuts off. If
    // it was already corrected, MostraRespondida must follow to lock it and bring back the
    // verdict.
    MostraQuestao();
    if (const TCorrecao* correcao = sessao_->Correcao(sessao_->Atual())) MostraRespondida(*correcao);
}

// --- Saving ---

void TJanelaExercicios::PedeGravacao() {
    if (!sessao_) return;
    // Takes the name from the box again, since editingFinished may not have come for what was
    // typed last.
    ConfereNome();
    // Without a name no dialog opens; the focus goes where the name is missing.
    if (sessao_->Nome().empty()) {
        nome_->setFocus();
        return;
    }
    PedeArquivoParaGravar("DialogoGravarResultado", tr("Gravar resultado"), tr("Resultado (*.json)"),
                          tr("resultado de %1.json").arg(QString::fromStdString(sessao_->Nome())),
                          &TJanelaExercicios::GravaResultado);
}

void TJanelaExercicios::GravaResultado(const QString& caminho) {
    if (!sessao_) return;
    ConfereNome();
    const std::string json = sessao_->ResultadoJson();
    // An empty text means that the session gives no result yet. The missing name is tested first,
    // which leaves an unfinished exam as the other reason.
    if (json.empty())
        return Avisa(sessao_->Nome().empty() ? tr("Escreva o seu nome antes de gravar o resultado.")
                                             : tr("Numa prova, o resultado é gravado depois da última questão."),
                     true);
    // PedeArquivoParaGravar lets the exercise's own file through without a question, so this test
    // is what keeps a result from replacing the exercise.
    if (!arquivoDoExercicio_.isEmpty() && MesmoArquivo(caminho, arquivoDoExercicio_))
        return Avisa(tr("O resultado não foi gravado: %1 é o arquivo do exercício. Escolha outro nome.")
                         .arg(QDir::toNativeSeparators(caminho)),
                     true);
    if (const std::optional<std::string> erro = GravaBytes(caminho, json))
        return Avisa(tr("O resultado não foi gravado (%1); as respostas continuam aqui para gravar em outro lugar.")
                         .arg(QString::fromStdString(*erro)),
                     true);
    // Set only after the write succeeded: after a failure the answers still count as unsaved, and
    // ConfirmaTroca goes on asking before they are dropped.
    gravado_ = true;
    Avisa(tr("Resultado gravado em %1.").arg(QDir::toNativeSeparators(caminho)), false);
    linhaCsv_->setText(QString::fromStdString(sessao_->LinhaCsv()));
    // A line longer than the box would otherwise show its end instead of its beginning.
    linhaCsv_->setCursorPosition(0);
    linhaCsv_->show();
    copiarCsv_->show();
}

void TJanelaExercicios::GravaExercicio(const QString& caminho) {
    if (!sessao_) return;
    if (const std::optional<std::string> erro = GravaBytes(caminho, EscreveExercicio(sessao_->Exercicio().Exercicio())))
        return Avisa(tr("O exercício não foi gravado (%1).").arg(QString::fromStdString(*erro)), true);
    // An exercise that came from a link or from Abre has no file until it is first saved; from
    // then on GravaResultado refuses to write over that file. Later copies do not change which
    // file counts as its own. The flag gravado_ is left alone, because it speaks of the answers
    // and not of the exercise.
    if (arquivoDoExercicio_.isEmpty()) arquivoDoExercicio_ = caminho;
    Avisa(tr("Exercício gravado em %1.").arg(QDir::toNativeSeparators(caminho)), false);
}

}  // namespace tardomil
