// SPDX-License-Identifier: GPL-3.0-or-later
#include "arquivos.h"

#include <QFile>

#include "textos.h"

namespace tardomil {

// Fills the folder with good and awkward files, then lists the paths the monkey may type, among
// them some that name nothing or only a folder. All the work is done here, folders before files;
// afterwards the two lists are only drawn from.
TArquivos::TArquivos(const QString& pasta, const QString& exemplos, TSorteio& sorteio) : raiz_(pasta) {
    raiz_.mkpath(QStringLiteral("config"));
    raiz_.mkpath(QStringLiteral("uma pasta"));
    for (const QString& exemplo : QDir(exemplos).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile::copy(QDir(exemplos).filePath(exemplo), Caminho(exemplo));
        paraAbrir_.push_back(Caminho(exemplo));
    }
    for (int i = 0; i < 4; ++i) {
        const QString nome = QStringLiteral("cenário %1.txt").arg(i);
        Grava(nome, ConfiguracaoValida(sorteio).toLatin1().replace("\n", "\r\n"));
        paraAbrir_.push_back(Caminho(nome));
    }
    QByteArray binario;
    for (int i = 0; i < 4096; ++i) binario += static_cast<char>(sorteio.Bruto() & 0xFF);
    Grava(QStringLiteral("binario.dat"), binario);
    Grava(QStringLiteral("vazio.txt"), {});
    // The first line announces 30 opponents, but about 20,000 lines follow.
    QByteArray longo = "30\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5\r\n";
    while (longo.size() < 200'000) longo += "15 3 0 1\r\n";
    Grava(QStringLiteral("longo.txt"), longo);
    // The literal is split because a hexadecimal escape would otherwise take in the 7 that follows
    // it.
    Grava(QStringLiteral("latin1.txt"),
          "0\r\n3\xA0"
          "7\r\n10 7\xE9\r\n0 0\r\n20 5 5");
    Grava(QStringLiteral("cenário 0"), "0\n3 7\n10 7\n0 0\n20 5 5\n");

    for (const char* nome : {"binario.dat", "vazio.txt", "longo.txt", "latin1.txt", "cenário 0", "não existe.txt",
                             "sem pasta/cenário.txt", "uma pasta", "uma pasta/"})
        paraAbrir_.push_back(Caminho(QString::fromUtf8(nome)));
    // Longer than the 255 characters that common file systems allow in a name.
    paraAbrir_.push_back(Caminho(QString(300, QLatin1Char('n'))));
    for (const char* nome : {"salvo.txt", "salvo", "salvo com espaço.txt", "binario.dat", "sem pasta/salvo.txt",
                             "uma pasta", "cenário 1.txt"})
        paraSalvar_.push_back(Caminho(QString::fromUtf8(nome)));
    paraSalvar_.push_back(Caminho(QString(300, QLatin1Char('s'))));
}

QString TArquivos::ParaAbrir(TSorteio& sorteio) const { return sorteio.Um(paraAbrir_); }

QString TArquivos::ParaSalvar(TSorteio& sorteio) const { return sorteio.Um(paraSalvar_); }

void TArquivos::Grava(const QString& nome, const QByteArray& bytes) const {
    QFile arquivo(Caminho(nome));
    // A file that cannot be opened is skipped silently; one that opens is closed when arquivo goes
    // out of scope.
    if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(bytes);
}

}  // namespace tardomil
