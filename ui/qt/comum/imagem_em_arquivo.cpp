// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/comum/imagem_em_arquivo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace tardomil {

namespace {

// Functions rather than constants, so that each dialog gets its filters in the language current
// when it is created.
QString FiltroPng() { return QCoreApplication::translate("tardomil::ImagemEmArquivo", "Imagem PNG (*.png)"); }
QString FiltroSvg() { return QCoreApplication::translate("tardomil::ImagemEmArquivo", "Imagem SVG (*.svg)"); }
QString FiltroGif() { return QCoreApplication::translate("tardomil::ImagemEmArquivo", "Animação GIF (*.gif)"); }

// Where the next picture's dialog opens; empty until one was saved.
QString& PastaDasImagens() {
    // Shared by the picture dialogs for this run only; it is not written to the settings file.
    static QString pasta;
    return pasta;
}

std::string ErroDeGravacao(const QString& caminho) {
    return "Cannot create file " + QDir::toNativeSeparators(caminho).toStdString();
}

}  // namespace

// Returns the dialog without showing it, so the caller can connect to it first. It belongs to pai
// and deletes itself after it finishes, so the pointer must not be kept beyond that.
QFileDialog* CriaDialogoDeImagem(QWidget& pai, const QString& nome, const QString& titulo, TipoDeImagem tipo) {
    auto* dialogo = new QFileDialog(&pai, titulo);
    dialogo->setObjectName(nome);
    dialogo->setWindowModality(Qt::WindowModal);
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    if (tipo == TipoDeImagem::Animacao) {
        dialogo->setNameFilters({FiltroGif()});
        dialogo->setDefaultSuffix(QStringLiteral("gif"));
    } else {
        dialogo->setNameFilters({FiltroPng(), FiltroSvg()});
        dialogo->setDefaultSuffix(QStringLiteral("png"));
        // The default suffix is added to a name typed without one, so "campo" under the SVG filter
        // becomes "campo.svg", and GravaImagem picks the format from that ending. The filter's
        // text is captured here so that the comparison still matches if the language changes while
        // the dialog is open.
        QObject::connect(dialogo, &QFileDialog::filterSelected, dialogo,
                         [dialogo, svg = FiltroSvg()](const QString& filtro) {
                             dialogo->setDefaultSuffix(filtro == svg ? QStringLiteral("svg") : QStringLiteral("png"));
                         });
    }
    // Tries the last folder used, then the system's pictures folder, then the home folder, which
    // also covers a remembered folder that has since been removed.
    QString pasta = PastaDasImagens();
    if (pasta.isEmpty()) pasta = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QDir::homePath();
    dialogo->setDirectory(pasta);
    // A cancelled dialog leaves the remembered folder as it was.
    QObject::connect(dialogo, &QDialog::finished, dialogo, [dialogo](int resultado) {
        if (resultado == QDialog::Accepted && !dialogo->selectedFiles().isEmpty())
            PastaDasImagens() = QFileInfo(dialogo->selectedFiles().constFirst()).absolutePath();
    });
    // deleteLater waits for the event loop, so other slots connected to finished can still read
    // the selected files.
    QObject::connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
    return dialogo;
}

// Returns the error message, or nullopt on success, instead of throwing.
std::optional<std::string> GravaBytes(const QString& caminho, const std::string& bytes) {
    QSaveFile arquivo(caminho);
    const auto tamanho = static_cast<qint64>(bytes.size());
    // Unbuffered, so that a disk filling up shows as a short write here; leaving
    // without commit() keeps the old file.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || arquivo.write(bytes.data(), tamanho) != tamanho ||
        !arquivo.commit())
        return ErroDeGravacao(caminho);
    return std::nullopt;
}

// The ending alone decides the format: ".svg" in any letter case writes the text as given, and any
// other name gets PNG data.
std::optional<std::string> GravaImagem(const QString& caminho, const std::string& svg) {
    if (caminho.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return GravaBytes(caminho, svg);
    QSvgRenderer desenho(QByteArray::fromStdString(svg));
    // The picture takes the size the SVG declares. An SVG that cannot be parsed has no valid size,
    // which makes a null image that save() refuses below.
    QImage imagem(desenho.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and this format has no transparency, so the background
    // must be painted first.
    imagem.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter pintor(&imagem);
        desenho.render(&pintor);
    }
    // Encoding in memory first means that a failure there touches no file, and the PNG is then
    // written under the same all-or-nothing rule as the SVG.
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    if (!imagem.save(&saida, "PNG")) return ErroDeGravacao(caminho);
    return GravaBytes(caminho, png.toStdString());
}

}  // namespace tardomil
