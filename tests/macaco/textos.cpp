// SPDX-License-Identifier: GPL-3.0-or-later
#include "textos.h"

#include <QStringList>

namespace tardomil {

namespace {

QString Par(int x, int y) { return QStringLiteral("%1 %2").arg(x).arg(y); }

// A number as people get them wrong: too big, not a number, or oddly written.
QString NumeroEstranho(TSorteio& sorteio) {
    // Some entries sit on the edge of 32 bits: 2147483647 is the largest signed value and
    // 2147483648 is one past it. Others only look ordinary, such as the full-width digit and the
    // number split by a no-break space.
    static const std::vector<QString> estranhos = {"2147483647",
                                                   "-2147483648",
                                                   "2147483648",
                                                   "99999999999",
                                                   "-0",
                                                   "+5",
                                                   "0x10",
                                                   "3.5",
                                                   "1e3",
                                                   "a",
                                                   "-",
                                                   "７",
                                                   "3\u00A07",
                                                   "€",
                                                   "é",
                                                   "\t4",
                                                   "",
                                                   "'",
                                                   "00000000000000000012"};
    // Even the shortest of these, 30 nines, is far beyond what 64 bits hold.
    if (sorteio.Chance(0.1)) return QString(sorteio.Entre(30, 400), QLatin1Char('9'));
    return sorteio.Um(estranhos);
}

// The ball a few columns before the goal mouth, the robot behind it: matches that
// end in a goal, a save or a shot past the goalkeeper's area.
QString CenaDeChute(TSorteio& sorteio) {
    const int bolaX = sorteio.Entre(13, 18);
    const int bolaY = sorteio.Entre(5, 9);
    // The leading 0 means that no opponent lines follow. With the ball at 15 7 and draws of 4 and
    // 0, the robot stands at 11 7, four columns farther from the goal column, 20. The ball's range
    // of 13 to 18 keeps it two to seven columns from that goal.
    QStringList linhas = {QStringLiteral("0"), Par(bolaX - sorteio.Entre(2, 6), bolaY + sorteio.Entre(-1, 1)),
                          Par(bolaX, bolaY), sorteio.Chance(0.6) ? Par(19, sorteio.Entre(5, 9)) : QStringLiteral("0 0"),
                          QStringLiteral("20 5 5")};
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace

QString ConfiguracaoValida(TSorteio& sorteio) {
    if (sorteio.Chance(0.4)) return CenaDeChute(sorteio);
    // Four times in five the field is sparse, with at most four opponents; otherwise it holds 5 to
    // 25.
    const int adversarios = sorteio.Chance(0.8) ? sorteio.Entre(0, 4) : sorteio.Entre(5, 25);
    const int golX = sorteio.Chance(0.8) ? sorteio.Entre(18, 24) : sorteio.Entre(0, 6);
    const int perto = golX > 12 ? -1 : 1;  // toward the goal
    // The ball lies 2 to 10 columns from the goal on its inner side: a draw of 5 puts it in column
    // 15 for golX 20, and in column 8 for golX 3.
    const int bolaX = golX + perto * sorteio.Entre(2, 10);
    QStringList linhas = {QString::number(adversarios),
                          Par(bolaX + perto * -sorteio.Entre(1, 12), sorteio.Entre(0, 14)),
                          Par(bolaX, sorteio.Entre(2, 12)),
                          sorteio.Chance(0.5) ? QStringLiteral("0 0") : Par(golX + perto * -1, sorteio.Entre(4, 10)),
                          QStringLiteral("%1 %2 %3").arg(golX).arg(sorteio.Entre(2, 7)).arg(sorteio.Entre(1, 6))};
    // One line for each opponent announced in the first line, so count and lines agree; with 0 the
    // text ends at the goal line.
    for (int i = 0; i < adversarios; ++i)
        linhas << QStringLiteral("%1 %2 %3 %4")
                      .arg(sorteio.Entre(0, 24))
                      .arg(sorteio.Entre(0, 14))
                      .arg(sorteio.Entre(-2, 2))
                      .arg(sorteio.Entre(-2, 2));
    return linhas.join(QLatin1Char('\n'));
}

// Damage is applied to a valid scenario one to four times, each on the result of the last, so
// kinds can combine. The outcome may still be valid: the count drawn in case 3 can be the right
// one, and case 6 changes nothing on a line without spaces.
QString ConfiguracaoQuebrada(TSorteio& sorteio) {
    QStringList linhas = ConfiguracaoValida(sorteio).split(QLatin1Char('\n'));
    const int estragos = sorteio.Entre(1, 4);
    for (int i = 0; i < estragos; ++i) {
        // The line is drawn anew in each round because earlier damage may have changed how many
        // there are.
        const int linha = sorteio.Entre(0, static_cast<int>(linhas.size()) - 1);
        switch (sorteio.Entre(0, 8)) {
            case 0: linhas.removeAt(linha); break;                 // a line missing
            case 1: linhas[linha] += QStringLiteral(" 7"); break;  // one value too many
            case 2: linhas[linha] = NumeroEstranho(sorteio) + QStringLiteral(" 3"); break;
            case 3: linhas[0] = QString::number(sorteio.Entre(-3, 300)); break;  // a wrong count
            case 4: linhas.insert(linha, QString()); break;                      // a blank line
            // Joined with the line feed that follows, this gives one line a CR LF ending among LF
            // ones; on the last line the carriage return stands alone.
            case 5: linhas[linha] += QStringLiteral("\r"); break;
            case 6: linhas[linha].replace(QLatin1Char(' '), QStringLiteral("  ")); break;
            case 7: linhas << QString(sorteio.Entre(100, 3000), QLatin1Char('8')); break;  // a very long line
            default: linhas[linha] = NumeroEstranho(sorteio) + QLatin1Char(' ') + NumeroEstranho(sorteio); break;
        }
        // The next round indexes linhas[0] and draws up to size() - 1, so one line must always
        // remain. Five lines less four removals leave exactly one.
        if (linhas.isEmpty()) linhas << QString();
    }
    return linhas.join(QLatin1Char('\n'));
}

// About 70% are whole numbers from 1 to 25, 15% are zero or negative, and 15% are odd texts.
QString TextoDeTimeout(TSorteio& sorteio) {
    if (sorteio.Chance(0.7)) return QString::number(sorteio.Entre(1, 25));
    return sorteio.Chance(0.5) ? QString::number(sorteio.Entre(-5, 0)) : NumeroEstranho(sorteio);
}

// The second range, -30 to 99, overlaps the usual 1 to 20, so it gives ordinary values too.
QString TextoDeArea(TSorteio& sorteio) {
    if (sorteio.Chance(0.6)) return QString::number(sorteio.Entre(1, 20));
    return sorteio.Chance(0.5) ? QString::number(sorteio.Entre(-30, 99)) : NumeroEstranho(sorteio);
}

}  // namespace tardomil
