// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/arquivo_configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "world/erro.h"
#include "world/texto_configuracao.h"

namespace tardomil {

namespace {

std::string Caminho(const QString& caminho) { return QDir::toNativeSeparators(caminho).toStdString(); }

}  // namespace

QString LeArquivoDeConfiguracao(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) throw EErro("Cannot open file " + Caminho(caminho));
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) throw EErro("Cannot open file " + Caminho(caminho));
    // A final break stays, so that the file saved back keeps it.
    return QString::fromStdString(
        JuntaLinhas(DivideLinhas(Latin1ParaUtf8(bytes.toStdString()), QuebraFinal::AbreUmaLinha)));
}

void GravaArquivoDeConfiguracao(const QString& caminho, const QString& texto) {
    const std::optional<std::string> conteudo =
        ConteudoDoArquivo(DivideLinhas(texto.toStdString(), QuebraFinal::AbreUmaLinha));
    if (!conteudo)
        throw EErro(QCoreApplication::translate("tardomil::ArquivoDeConfiguracao",
                                                "A configuração tem um caractere que um arquivo de texto de 8 bits "
                                                "não comporta; o arquivo não foi gravado")
                        .toStdString());
    QSaveFile arquivo(caminho);
    const auto tamanho = static_cast<qint64>(conteudo->size());
    // Unbuffered, so that a disk filling up shows as a short write here: QSaveFile
    // would otherwise commit whatever part of a buffered write reached the disk.
    // Leaving without commit() discards the new file and keeps the old one.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        arquivo.write(conteudo->data(), tamanho) != tamanho || !arquivo.commit())
        throw EErro("Cannot create file " + Caminho(caminho));
}

}  // namespace tardomil
