/*
 * Finds a planning module's law and builds the court's law number from the digits of the law's
 * number and the year of its date.
 */
#include "leis_planejamento.h"

#include "funcoes.h"
#include "tdmarqs.h"

void abrirLeiPlanejamento(TDMArqs& a, ConjuntoDados& lei, const QString& modulo)
{
    a.SQL(lei, QStringLiteral(R"(
        select first 1 p.id, p.lei, p.dtlei, p.tipopub, p.veicpubl, p.dtpubl, p.anoini, p.anofim
          from ppa_cadastro p
         where p.modulo = :modulo and p.tipo_lanc = 'NV'
         order by p.id)"),
          {{QStringLiteral("modulo"), modulo}});
}

QString anoDaLei(const QDate& data)
{
    return data.isValid() ? QString::number(data.year() % 100).rightJustified(2, u'0') : QStringLiteral("00");
}

QString numeroLei(const QString& lei, const QDate& data)
{
    // The digits as an integer: no leading zeros, however many digits there are.
    QString numero = Peganumero(lei);
    // Strips leading zeros but keeps a lone "0". Digits "00012" become "12" and then "0012" after
    // padding. Without this step they would stay five wide, because rightJustified never
    // truncates.
    while (numero.size() > 1 && numero.startsWith(u'0'))
        numero.remove(0, 1);
    return numero.rightJustified(4, u'0') + anoDaLei(data);
}
