// Every declared layout of the court's files adds up: a record type that no data of ours ever
// produces cannot ship with a wrong width.
#include "leiaute.h"
#include "ordem_geracao.h"

#include <QSet>
#include <QTest>

class TesteLeiautes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leiautes_data()
    {
        QTest::addColumn<QString>("tipoArq");
        QTest::addColumn<int>("ordem");
        for (const char* tipo : {"LOA", "MENSAL", "FOLHA"})
            for (const ArquivoGeracao& a : ordemGeracao(QString::fromLatin1(tipo)))
                if (a.leiaute)
                    QTest::addRow("%s-%s", tipo, a.codigo) << QString::fromLatin1(tipo) << a.ordem;
    }

    void leiautes()
    {
        QFETCH(QString, tipoArq);
        QFETCH(int, ordem);
        const ArquivoGeracao a = ordemGeracao(tipoArq).at(ordem - 1);
        const LeiauteArquivo& l = a.leiaute();
        QVERIFY(QString::fromLatin1(a.codigo).startsWith(l.codigo()));
        QVERIFY(a.gerador);
        QSet<QString> tipos;
        for (const LeiauteRegistro& r : l.registros()) {
            const QString onde = l.codigo() + u' ' + r.tipo();
            QVERIFY2(r.tamanho() == l.tamanhoRegistro(),
                     qPrintable(onde + QStringLiteral(": %1 em vez de %2").arg(r.tamanho()).arg(l.tamanhoRegistro())));
            QVERIFY2(!tipos.contains(r.tipo()), qPrintable(onde + QStringLiteral(" declarado duas vezes")));
            tipos.insert(r.tipo());
            QCOMPARE(r.tipo().size(), 2);
            const BlocoLeiaute& c = r.campos();
            QCOMPARE(campoAutomatico(c.front()), CampoAutomatico::TipoRegistro);
            QCOMPARE(c.front().tamanho, 2);
            QCOMPARE(campoAutomatico(c.back()), CampoAutomatico::Seq);
            QCOMPARE(c.back().tamanho, 6);
            for (size_t i = 0; i < c.size(); ++i) {
                QVERIFY2(c[i].tamanho > 0, qPrintable(onde + u' ' + QLatin1StringView(c[i].nome)));
                // The blank filler only ever closes a record, right before its line number.
                if (campoAutomatico(c[i]) == CampoAutomatico::Filler)
                    QCOMPARE(i, c.size() - 2);
            }
        }
        // The trailer pads to the record length: "99", its width in blanks, the line number.
        if (l.temTrailer())
            QCOMPARE(l.larguraTrailer() + 8, l.tamanhoRegistro());
    }
};

QTEST_GUILESS_MAIN(TesteLeiautes)
#include "tst_leiautes.moc"
