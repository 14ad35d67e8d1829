// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/comum/idioma_das_janelas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "ui/qt/comum/ajustes.h"

// The catalog built into the program lies in a static library: nothing would pull it
// into the program unless it is named.
static void CarregaTraducoes() {
    // The initialiser of a local static runs once, so each later call does nothing.
    static const bool carregadas = [] {
        // This macro cannot be used inside a namespace, hence the function's place before tardomil
        // opens.
        Q_INIT_RESOURCE(traducoes);
        return true;
    }();
    static_cast<void>(carregadas);
}

namespace tardomil {

namespace {

const QString OpcaoDoIdioma = QStringLiteral("--idioma");
// The translators this file installs, told apart from any other by their name.
const QString NomeDosTradutores = QStringLiteral("TradutorDoIdioma");

std::optional<TIdioma> Le(const QString& valor) {
    // The view passed to LeIdioma points into this array, so the array has to be a named local
    // that lives through the call.
    const QByteArray codigo = valor.toUtf8();
    return LeIdioma(std::string_view(codigo.constData(), static_cast<size_t>(codigo.size())));
}

void Instala(QCoreApplication& aplicacao, const QString& arquivo, const QString& pasta) {
    // As a child of the application, the translator can be found again by DefineIdiomaDasJanelas.
    // A catalog that does not load is deleted at once, and its texts stay untranslated.
    auto* tradutor = new QTranslator(&aplicacao);
    tradutor->setObjectName(NomeDosTradutores);
    if (tradutor->load(arquivo, pasta))
        QCoreApplication::installTranslator(tradutor);
    else
        delete tradutor;
}

}  // namespace

TIdiomaDaLinhaDeComando LeLinhaDeComando(const QStringList& argumentos) {
    TIdiomaDaLinhaDeComando lido;
    // Starts after the program's name. A value given as a separate argument is consumed with ++i,
    // so it is not examined as an option itself; in "--idioma=en" the text after the 9th character
    // is taken. Other arguments are passed over without complaint.
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        QString valor;
        if (argumentos[i] == OpcaoDoIdioma)
            valor = i + 1 < argumentos.size() ? argumentos[++i] : QString();
        else if (argumentos[i].startsWith(OpcaoDoIdioma + QLatin1Char('=')))
            valor = argumentos[i].mid(OpcaoDoIdioma.size() + 1);
        else
            continue;
        lido.Idioma = Le(valor);
        if (!lido.Idioma) lido.ValorInvalido = valor;
    }
    return lido;
}

TIdioma IdiomaInicial(std::optional<TIdioma> daLinhaDeComando) {
    if (daLinhaDeComando) return *daLinhaDeComando;
    if (const std::optional<TIdioma> escolhido = TAjustes().Idioma()) return *escolhido;
    // getenv returns null for a variable that is not set, and the null is handed on as it is.
    return IdiomaDoAmbiente(std::getenv("LANGUAGE"), std::getenv("LANG"));
}

void DefineIdiomaDasJanelas(TIdioma idioma) {
    CarregaTraducoes();
    DefineIdioma(idioma);
    // The application object must already exist, since it owns the translators.
    QCoreApplication& aplicacao = *QCoreApplication::instance();
    // Without this, the English catalog would stay in force after a change back to Portuguese.
    // findChildren returns a list of its own, so deleting children does not disturb the loop.
    for (QTranslator* antigo : aplicacao.findChildren<QTranslator*>(NomeDosTradutores, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(antigo);
        delete antigo;
    }
    const QString traducoesDoQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Only English needs a catalog of the program's own: the texts in the source are already
    // Portuguese.
    if (idioma == TIdioma::Ingles) {
        Instala(aplicacao, QStringLiteral("tardomil_en"), QStringLiteral(":/idiomas"));
        Instala(aplicacao, QStringLiteral("qtbase_en"), traducoesDoQt);
    } else {
        Instala(aplicacao, QStringLiteral("qtbase_pt_BR"), traducoesDoQt);
    }
}

// Saving is kept apart from DefineIdiomaDasJanelas because ConfiguraAplicacao calls that with
// Portuguese at the start, which would overwrite the user's choice.
void EscolheIdiomaDasJanelas(TIdioma idioma) {
    DefineIdiomaDasJanelas(idioma);
    TAjustes().LembraIdioma(idioma);
}

}  // namespace tardomil
