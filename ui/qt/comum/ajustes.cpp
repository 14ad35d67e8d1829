// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/comum/ajustes.h"

#include <QStandardPaths>

namespace tardomil {

namespace {

// The part before the slash becomes the section of the INI file and the rest the key in it.
// Renaming one of these leaves values already saved under the old name unread.
const QString ChaveDaPasta = QStringLiteral("dialogos/pasta");
const QString ChaveDoEstado = QStringLiteral("dialogos/estado");
const QString ChaveDaGeometria = QStringLiteral("inspetor/geometria");
const QString ChaveDasDivisoes = QStringLiteral("inspetor/divisoes");
const QString ChaveDaVelocidade = QStringLiteral("inspetor/escolhas_por_segundo");
const QString ChaveDoIdioma = QStringLiteral("janelas/idioma");

}  // namespace

// Named by its path, so that nothing Qt does to where settings go by default moves it.
TAjustes::TAjustes() : arquivo_(Arquivo(), QSettings::IniFormat) {}

QString TAjustes::Arquivo() {
    // GenericConfigLocation does not include the application's name, so the path is the same
    // before and after ConfiguraAplicacao sets that name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tardomil/tardomil.conf");
}

// A key that was never written gives an empty string here, and an empty array in the readers of
// dialog state, geometry and dividers.
QString TAjustes::PastaDosDialogos() const { return arquivo_.value(ChaveDaPasta).toString(); }

// setValue changes the settings in memory; QSettings writes them to disk later, at the latest when
// the object is destroyed.
void TAjustes::LembraPastaDosDialogos(const QString& pasta) { arquivo_.setValue(ChaveDaPasta, pasta); }

QByteArray TAjustes::EstadoDosDialogos() const { return arquivo_.value(ChaveDoEstado).toByteArray(); }

void TAjustes::LembraEstadoDosDialogos(const QByteArray& estado) { arquivo_.setValue(ChaveDoEstado, estado); }

QByteArray TAjustes::GeometriaDoInspetor() const { return arquivo_.value(ChaveDaGeometria).toByteArray(); }

QByteArray TAjustes::DivisoesDoInspetor() const { return arquivo_.value(ChaveDasDivisoes).toByteArray(); }

void TAjustes::LembraInspetor(const QByteArray& geometria, const QByteArray& divisoes) {
    arquivo_.setValue(ChaveDaGeometria, geometria);
    arquivo_.setValue(ChaveDasDivisoes, divisoes);
}

// padrao stands in only for a missing key. A stored text that is no integer comes back as 0, so
// the caller cannot count on a positive speed.
int TAjustes::EscolhasPorSegundo(int padrao) const { return arquivo_.value(ChaveDaVelocidade, padrao).toInt(); }

void TAjustes::LembraEscolhasPorSegundo(int escolhas) { arquivo_.setValue(ChaveDaVelocidade, escolhas); }

// Kept as its code ("pt", "en"), so that the file reads plainly.
std::optional<TIdioma> TAjustes::Idioma() const {
    return LeIdioma(arquivo_.value(ChaveDoIdioma).toString().toStdString());
}

void TAjustes::LembraIdioma(TIdioma idioma) {
    const std::string_view codigo = CodigoDoIdioma(idioma);
    // A string_view need not end in a null character, so the length is passed along.
    arquivo_.setValue(ChaveDoIdioma, QString::fromLatin1(codigo.data(), static_cast<qsizetype>(codigo.size())));
}

}  // namespace tardomil
