// SPDX-License-Identifier: GPL-3.0-or-later
// "Abrir de um Arquivo" and "Salvar para Arquivo": the dialogs, the bytes on disk,
// and the failures.
#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "world/erro.h"
#include "janela_teste.h"
#include "ui/qt/arquivo_configuracao.h"

using namespace tardomil;

namespace {

using Linhas = std::vector<std::string>;

// The second line paints (3, 7) blue and the third paints (10, 7) white; the tests below look at
// these two cells to tell whether the field was updated.
const Linhas CenaValida = {"0", "3 7", "10 7", "0 0", "20 5 5"};

// Drives the window through a scripted user: usuario holds the names to give the file dialogs and
// collects the dialogs and messages shown. The files live in a temporary folder of the test's own,
// removed with the fixture.
class Arquivos : public JanelaPrincipal {
protected:
    // A name inside the test's own folder; an absolute path is taken as it is.
    QString Caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }

    // Writes the bytes as they are, with no translation of line breaks. The file is closed on
    // return, so the window finds it complete.
    void Grava(const QString& nome, const QByteArray& bytes) {
        QFile arquivo(Caminho(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }

    QByteArray Le(const QString& nome) const {
        QFile arquivo(Caminho(nome));
        // The marker keeps a missing file from passing for an empty one.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
    }

    // Presses the button and types the name in its dialog; an empty name cancels.
    void Abre(const QString& nome) {
        // An empty name is passed on as it is, because Caminho would turn it into the path of the
        // folder and the dialog would not be cancelled.
        usuario.NomesDeArquivo = {nome.isEmpty() ? nome : Caminho(nome)};
        Clica("BtnAbrir");
    }
    void Salva(const QString& nome) {
        usuario.NomesDeArquivo = {nome.isEmpty() ? nome : Caminho(nome)};
        Clica("Button1");
    }

    void Escreve(const QString& texto) { Ctrl<QPlainTextEdit>("Memo1").setPlainText(texto); }

    QTemporaryDir pasta;
};

struct CasoDeLeitura {
    const char* nome;
    QByteArray bytes;
    QByteArray salvo;  // what saving the text writes: CR LF at every break the file had

    friend void PrintTo(const CasoDeLeitura& caso, std::ostream* saida) { *saida << caso.nome; }
};

class AbrirArquivo : public Arquivos, public testing::WithParamInterface<CasoDeLeitura> {};

// Opens the bytes, checks text and field, then saves under another name. The same five lines are
// expected with or without a final break, so that break adds no empty line to the configuration,
// yet the saved bytes must still show whether it was there.
TEST_P(AbrirArquivo, CadaQuebraDeLinhaTerminaUmaLinhaESalvarGravaCRLF) {
    Grava("cena.txt", GetParam().bytes);
    Abre("cena.txt");
    EXPECT_EQ(janela.LinhasConfiguracao(), CenaValida);
    EXPECT_EQ(janela.Campo().Cor(3, 7), clBlue) << "o campo foi atualizado";
    EXPECT_EQ(janela.Campo().Cor(10, 7), clWhite);
    EXPECT_TRUE(usuario.Mensagens.empty());

    Salva("copia.txt");
    EXPECT_EQ(Le("copia.txt"), GetParam().salvo);
}

// With no break at the end, saving must not add one.
const QByteArray SemQuebraFinal = "0\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5";
const QByteArray ComQuebraFinal = SemQuebraFinal + "\r\n";

// CR LF has to count as one break: taken as two, the CRLF and mixed cases would gain blank lines
// between the numbers.
INSTANTIATE_TEST_SUITE_P(Quebras, AbrirArquivo,
                         testing::Values(CasoDeLeitura{"CRLF", SemQuebraFinal, SemQuebraFinal},
                                         CasoDeLeitura{"CRLFFinal", ComQuebraFinal, ComQuebraFinal},
                                         CasoDeLeitura{"LF", "0\n3 7\n10 7\n0 0\n20 5 5\n", ComQuebraFinal},
                                         CasoDeLeitura{"CR", "0\r3 7\r10 7\r0 0\r20 5 5\r", ComQuebraFinal},
                                         CasoDeLeitura{"Misturadas", "0\r\n3 7\n10 7\r0 0\r\n20 5 5\r\n",
                                                       ComQuebraFinal}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Cancelling is enough, since the dialogs are recorded when shown: first the one to open, then the
// one to save.
TEST_F(Arquivos, DialogosComSeusFiltrosEExtensaoPadrao) {
    Abre("");
    Salva("");
    ASSERT_EQ(usuario.DialogosDeArquivo.size(), 2u);
    EXPECT_EQ(usuario.DialogosDeArquivo[0].nome, "OpenDialog1");
    EXPECT_EQ(usuario.DialogosDeArquivo[0].titulo, "Abrir");
    EXPECT_EQ(usuario.DialogosDeArquivo[0].filtros, QStringList({"Arquivos Texto (*.txt)", "Todos os Arquivos (*.*)"}));
    EXPECT_EQ(usuario.DialogosDeArquivo[0].extensaoPadrao, "txt");
    EXPECT_EQ(usuario.DialogosDeArquivo[1].nome, "SaveDialog1");
    EXPECT_EQ(usuario.DialogosDeArquivo[1].titulo, "Salvar Como");
    EXPECT_EQ(usuario.DialogosDeArquivo[1].filtros, QStringList({"Arquivo Texto (*.txt)"}));
    EXPECT_EQ(usuario.DialogosDeArquivo[1].extensaoPadrao, "txt");
}

TEST_F(Arquivos, DialogosNaoLeemOsArquivosParaMostrarTipoEIcone) {
    // A file with no extension that begins as a PNG picture does (only reading it
    // tells), and a pipe nobody writes to, whose reading would never end.
    Grava("imagem", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
    // Opening a pipe for reading waits for a writer, so a dialog that looked inside would hang the
    // test rather than fail it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Caminho("cano.txt")).constData(), 0600), 0);
    QStringList tipos;
    // Runs while each dialog is open and asks its icon provider about both files, so tipos ends
    // with four entries: two from opening, then two from saving.
    usuario.AoVerJanelaModal = [&](QWidget& modal) {
        auto& dialogo = dynamic_cast<QFileDialog&>(modal);
        // A native dialog would draw its own list without asking this provider.
        EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
        QAbstractFileIconProvider& icones = *dialogo.iconProvider();
        for (const char* nome : {"imagem", "cano.txt"}) {
            const QFileInfo arquivo(Caminho(nome));
            EXPECT_FALSE(icones.icon(arquivo).isNull()) << nome;
            tipos << icones.type(arquivo);
        }
    };
    Abre("");
    Salva("");
    // The expected texts come from the same MIME database, so the test does not depend on the
    // language of the descriptions. The picture must come out as the unknown type, since its name
    // tells nothing.
    const QString desconhecido = QMimeDatabase().mimeTypeForName("application/octet-stream").comment();
    const QString cano = QMimeDatabase().mimeTypeForName("inode/fifo").comment();
    EXPECT_EQ(tipos, QStringList({desconhecido, cano, desconhecido, cano}))
        << "o tipo vem do nome e da espécie do arquivo, não do conteúdo";
}

TEST_F(Arquivos, CancelarNaoMudaNada) {
    Escreve("0\n3 7\n");
    // A colour put there by hand, which an update of the field would wipe out; it must outlive
    // both cancelled dialogs.
    janela.PintaCelula(1, 1, clAqua);
    Abre("");
    Salva("");
    EXPECT_EQ(janela.LinhasConfiguracao(), (Linhas{"0", "3 7"}));
    EXPECT_EQ(janela.Campo().Cor(1, 1), clAqua);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Arquivos, SalvarEAbrirDevolvemOMesmoTexto) {
    // Leading and trailing spaces, a blank line and no final break: details that a save which
    // tidied the text would lose.
    const QString texto = "1\n  3 7\n\n10 7 \n0 0\n20 5 5\n15 3 0 1";
    Escreve(texto);
    const Linhas antes = janela.LinhasConfiguracao();
    Salva("ida.txt");
    EXPECT_EQ(Le("ida.txt"), QByteArray("1\r\n  3 7\r\n\r\n10 7 \r\n0 0\r\n20 5 5\r\n15 3 0 1"));
    // Emptied so that the lines compared below can only come from the file.
    Escreve("");
    Abre("ida.txt");
    EXPECT_EQ(janela.LinhasConfiguracao(), antes);
}

TEST_F(Arquivos, CadaByteEUmCaractereNaIdaENaVolta) {
    Grava("acentos.txt", "0\r\ncaf\xE9 \xE7\xE3o\r\n\x80\xFF");
    Abre("acentos.txt");
    // Bytes are read as Latin-1 and the lines come out in UTF-8: 0x80 becomes U+0080, written C2
    // 80, and 0xFF becomes U+00FF, written C3 BF.
    EXPECT_EQ(janela.LinhasConfiguracao(), (Linhas{"0", "café ção", "\xC2\x80\xC3\xBF"}));
    Salva("volta.txt");
    EXPECT_EQ(Le("volta.txt"), QByteArray("0\r\ncaf\xE9 \xE7\xE3o\r\n\x80\xFF"));
}

// Every byte from 1 to 255 but the two that break lines, sixteen to a line, the
// last line ending in a break too.
QByteArray TodosOsBytes() {
    QByteArray bytes;
    // An int, because an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int b = 1; b <= 0xFF; ++b) {
        if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
        // Breaks follow 15, 31 and so on up to 255, making 16 lines. The first has 13 bytes, as 0
        // is not there and 10 and 13 are skipped.
        if (b % 16 == 15) bytes += "\r\n";
    }
    // The line of 255 already has its break, so this one ends an empty seventeenth line.
    return bytes + "\r\n";
}

TEST_F(Arquivos, TodoByteChegaAoLeitorEVoltaAoArquivoComoEra) {
    Grava("bytes.txt", TodosOsBytes());
    Abre("bytes.txt");
    Linhas esperadas;
    // Splitting at LF leaves a CR on each line, which chopped removes. The blank last line is a
    // lone CR and counts as a line; the piece after the final LF is empty and is skipped.
    for (const QByteArray& linha : TodosOsBytes().split('\n'))
        if (!linha.isEmpty()) esperadas.push_back(QString::fromLatin1(linha.chopped(1)).toStdString());
    EXPECT_EQ(janela.LinhasConfiguracao(), esperadas);
    Salva("copia.txt");
    EXPECT_EQ(Le("copia.txt"), TodosOsBytes());
}

TEST_F(Arquivos, EspacoInseparavelDigitadoNaoSeparaNumeros) {
    auto& memo = Ctrl<QPlainTextEdit>("Memo1");
    memo.setFocus();
    QTest::keyClicks(&memo, "0");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, '3');
    // The event carries U+00A0 as its text, as a keyboard would send it.
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_nobreakspace, QString(QChar::Nbsp), Qt::NoModifier);
    QTest::keyClick(&memo, '7');
    for (const char* linha : {"10 7", "0 0", "20 5 5"}) {
        QTest::keyClick(&memo, Qt::Key_Return);
        QTest::keyClicks(&memo, linha);
    }
    // QTextDocument's toPlainText turns U+00A0 into an ordinary space, so text fetched that way
    // would hold two numbers here and lose the byte A0 on saving.
    EXPECT_EQ(janela.LinhasConfiguracao()[1], "3\u00A07");
    // This button applies the typed text to the field; Button1 is the one that writes a file.
    Clica("BtnSalvar");
    EXPECT_EQ(janela.Campo().Cor(3, 7), clGreen) << "uma só palavra: a linha do robô é pulada";
    EXPECT_EQ(janela.Campo().Cor(10, 7), clWhite);
    Salva("nbsp.txt");
    // Split in two because a hex escape takes as many digits as follow: "\xA07" would be read as
    // one value.
    EXPECT_EQ(Le("nbsp.txt"), QByteArray("0\r\n3\xA0"
                                         "7\r\n10 7\r\n0 0\r\n20 5 5"));
}

TEST_F(Arquivos, NomeSemExtensaoGanhaTxt) {
    Escreve("0\n3 7");
    Salva("cena");
    EXPECT_EQ(Le("cena.txt"), QByteArray("0\r\n3 7"));
    Escreve("");
    // Opening adds the extension as well, so the same short name finds cena.txt.
    Abre("cena");
    EXPECT_EQ(janela.LinhasConfiguracao(), (Linhas{"0", "3 7"}));
}

TEST_F(Arquivos, SalvarPorCimaSubstituiSemPerguntar) {
    // Longer than the new text, so a save that did not cut the file would leave its tail behind.
    Grava("velho.txt", "um texto antigo e mais comprido\r\n");
    Escreve("0");
    Salva("velho.txt");
    EXPECT_EQ(Le("velho.txt"), QByteArray("0"));
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Arquivos, ArquivoVazioDeixaOTextoVazioECampoVerdeSemMensagem) {
    Grava("vazio.txt", "");
    Escreve("0\n3 7");
    // An empty file still updates the field and wipes this cell, whereas a missing file, in the
    // next test, leaves it red.
    janela.PintaCelula(4, 4, clRed);
    Abre("vazio.txt");
    EXPECT_TRUE(janela.LinhasConfiguracao().empty());
    EXPECT_EQ(ContaCor(clGreen), 375);
    EXPECT_TRUE(usuario.Mensagens.empty());
}

TEST_F(Arquivos, AbrirArquivoInexistenteAvisaEDeixaOTextoVazio) {
    Escreve("0\n3 7");
    janela.PintaCelula(4, 4, clRed);
    Abre("nada.txt");
    // The full stop is the window's: the error thrown for a failed save, checked further down, has
    // none.
    ASSERT_EQ(usuario.Textos(), std::vector<QString>{"Cannot open file " + Caminho("nada.txt") + "."});
    EXPECT_EQ(usuario.Mensagens[0].icone, QMessageBox::Critical);
    // The old text is gone although nothing was read, so a failed open does not bring it back.
    EXPECT_TRUE(janela.LinhasConfiguracao().empty());
    EXPECT_EQ(janela.Campo().Cor(4, 4), clRed) << "nenhuma atualização do campo";
}

TEST_F(Arquivos, ConfiguracaoInvalidaAbertaAvisaComPontoEFicaNoTexto) {
    Grava("invalida.txt", "0\r\n3 7\r\n10 2\r\n0 0\r\n20 5 5");
    Abre("invalida.txt");
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Configuração Inválida."});
    // The scene is painted and its text kept in spite of the message.
    EXPECT_EQ(janela.Campo().Cor(10, 2), clWhite);
    EXPECT_EQ(janela.LinhasConfiguracao().size(), 5u);
}

TEST_F(Arquivos, ValorQueNaoConverteFicaNoTextoParaSerCorrigido) {
    // The third line has a letter O in place of a zero, so its conversion fails after the robot's
    // line was painted.
    Grava("erro.txt", "1\r\n3 7\r\n1O 7");
    Abre("erro.txt");
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"'1O' is not a valid integer value."});
    EXPECT_EQ(janela.LinhasConfiguracao(), (Linhas{"1", "3 7", "1O 7"}));
    EXPECT_EQ(janela.Campo().Cor(3, 7), clBlue) << "o que foi pintado antes do erro fica";
}

TEST_F(Arquivos, PastaQueNaoExisteNaoSeCria) {
    const QString caminho = Caminho("nao/existe.txt");
    try {
        // Called directly, without the dialog, and caught by hand so that the error's text can be
        // compared.
        GravaArquivoDeConfiguracao(caminho, {"0"});
        ADD_FAILURE() << "gravou numa pasta que não existe";
    } catch (const EErro& erro) {
        EXPECT_EQ(QString::fromStdString(erro.what()), "Cannot create file " + caminho);
    }
    EXPECT_FALSE(QDir(Caminho("nao")).exists());
}

TEST_F(Arquivos, CaractereForaDos8BitsRecusadoSemGravarNada) {
    Grava("antigo.txt", "0\r\n3 7");
    // The euro sign is U+20AC, above the 0xFF that one byte can hold. The text must be refused
    // before the file is touched: the old one keeps its bytes and the new one is not created.
    Escreve("0\n3 7 €");
    Salva("antigo.txt");
    Salva("novo.txt");
    ASSERT_EQ(usuario.Mensagens.size(), 2u);
    EXPECT_TRUE(
        usuario.Mensagens[0].texto.startsWith("A configuração tem um caractere que um arquivo de texto de 8 bits"));
    EXPECT_TRUE(usuario.Mensagens[0].texto.endsWith("."));
    EXPECT_EQ(Le("antigo.txt"), QByteArray("0\r\n3 7"));
    EXPECT_FALSE(QFile::exists(Caminho("novo.txt")));
}

// A disk that fills up in the middle of the save: writes beyond a few bytes fail.
class DiscoCheio {
public:
    // The limit holds for the whole process, so the object should live just for the save under
    // test.
    explicit DiscoCheio(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        // Crossing the limit raises SIGXFSZ, which by default kills the process; ignored, it lets
        // the write fail with an error instead. This comes before the limit is lowered.
        sinalAntes_ = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays as it was, because an ordinary process could not raise it again in
        // the destructor.
        const rlimit limite{bytes, antes_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoCheio() {
        // Undone in reverse: the limit goes back first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinalAntes_);
    }

private:
    rlimit antes_{};
    void (*sinalAntes_)(int) = nullptr;
};

TEST_F(Arquivos, SalvarQueFalhaNoMeioDeixaOArquivoAntigoInteiro) {
    const QByteArray antigo = "2\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5\r\n15 3 0 1\r\n15 11 0 -1";
    Grava("cena.txt", antigo);
    // Saved with CR LF this makes 27 + 200 = 227 bytes, so a limit of 16 stops the write inside
    // the fourth line.
    Escreve("0\n3 7\n10 7\n0 0\n20 5 5\n" + QString("x").repeated(200));
    {
        // The inner scope lifts the limit before the checks. The old file was written before it
        // began.
        DiscoCheio disco(16);
        Salva("cena.txt");
    }
    EXPECT_EQ(usuario.Textos(), std::vector<QString>{"Cannot create file " + Caminho("cena.txt") + "."});
    // The old bytes must survive a write that broke off, so the new ones cannot go straight into
    // cena.txt.
    EXPECT_EQ(Le("cena.txt"), antigo);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"cena.txt"}) << "nenhum arquivo temporário";
}

}  // namespace
