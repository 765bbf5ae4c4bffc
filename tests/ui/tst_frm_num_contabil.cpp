/*
 * Tests the dialog that numbers a month's accounting entries for one entity, on a small database
 * filled by preparar. Each test creates its own AmbienteTeste and MensagensCapturadas, chooses
 * month and entity through the combos, and clicks BtnOk. The numbering then runs while the test
 * waits on a QSignalSpy of numeracaoTerminada. After that it checks the captured messages, the
 * progress bar, the dialog's result and, through numeros, the seq_sagres values written to
 * condia_tce.
 */
#include "ambiente_teste.h"
#include "conjunto_dados.h"
#include "frm_num_contabil.h"
#include "mensagens_capturadas.h"
#include "numeracao_contabil.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two entities and one accounting entry of March, not yet numbered.
void preparar(AmbienteTeste& amb)
{
    // The single entry has ug 1 and falls on 2017-03-10. Choosing March and entity 0001 in the
    // tests numbers it, as the janela test's expected {1} shows.
    amb.sql(QStringLiteral(R"(
        insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
        insert into tabempresa (empresa, nome, tipo, codaudesp, trava) values (1, 'PREFEITURA', 1, '01', '2017-12-31');
        insert into tabempresa (empresa, nome, tipo, codaudesp, trava) values (3, 'AUTARQUIA SEM CODIGO', 3, '03', '2017-12-31');
        insert into condia_tce (id, ug, datae, ie, evento, chave) values (1, 1, '2017-03-10', 1, 'A', '1');
    )"));
}

// Reads seq_sagres of every condia_tce row in id order. A row still null becomes -1, so it can't
// be mistaken for a number. One entry numbered 1 gives {1}.
QList<int> numeros(AmbienteTeste& amb)
{
    ConjuntoDados cds;
    cds.abrir(amb.dm().Conexao, QStringLiteral("select seq_sagres from condia_tce order by id"));
    QList<int> r;
    for (const Linha l : cds)
        r << (l["seq_sagres"].isNull() ? -1 : int(l["seq_sagres"].inteiro()));
    return r;
}

} // namespace

class TesteFrmNumContabil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void janela()
    {
        AmbienteTeste amb;
        preparar(amb);
        MensagensCapturadas msgs;
        TFrmNumContabil j(amb.dm());
        // Entries read "code-name" with the code padded to four digits, and entity 3 comes before
        // entity 1.
        QCOMPARE(j.ComboEntidade->itemText(0), QStringLiteral("0003-AUTARQUIA SEM CODIGO"));
        QCOMPARE(j.ComboEntidade->itemText(1), QStringLiteral("0001-PREFEITURA"));
        // With neither month nor entity chosen, only the month message appears, so the month is
        // checked first.
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Informe o Mês!!!")});
        // Index 2 is the month of the prepared entries, March, since that choice numbers them.
        j.ComboMes->setCurrentIndex(2);
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Informe a Entidade!!!"));
        j.ComboEntidade->setCurrentIndex(1);
        // The spy is created before the click so a fast finish can't emit the signal unseen.
        QSignalSpy terminou(&j, &TFrmNumContabil::numeracaoTerminada);
        j.BtnOk->click();
        // The numbering works on a thread of its own: the window is busy, not frozen, meanwhile.
        QVERIFY(j.emAndamento());
        QVERIFY(!j.BtnOk->isEnabled());
        QVERIFY(!j.BtnCancel->isEnabled());
        // The dialog was never shown, so this check reduces to its result still being 0: Escape
        // during the run does not accept it.
        QTest::keyClick(&j, Qt::Key_Escape);
        QVERIFY(j.isVisible() || !j.result());
        QVERIFY(terminou.wait(60000));
        QCOMPARE(msgs.textos().last(), QStringLiteral("Acerto de Sequencial do Lançamento efetuado com sucesso!!!"));
        QCOMPARE(j.Progresso->value(), j.Progresso->maximum());
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(numeros(amb), QList<int>{1});
    }

    // The bar follows the numbering: its total is the month's entries, and it moves forward after
    // each stretch of days until it is full, before the numbering ends.
    void barraAcompanhaANumeracao()
    {
        AmbienteTeste amb;
        preparar(amb);
        QString script;
        // Ids 2 to 120 fall on day 1 + id % 31, zero-padded. Id 2 gives 03, id 30 gives 31 and id
        // 31 gives 01, so every date is a valid March day. With the entry from preparar this makes
        // 120 entries.
        for (int id = 2; id <= 120; ++id)
            script += QStringLiteral("insert into condia_tce (id, ug, datae, ie, evento, chave) values "
                                     "(%1, 1, '2017-03-%2', 1, 'A', '%3');")
                          .arg(id)
                          .arg(1 + id % 31, 2, 10, QChar(u'0'))
                          .arg(id);
        amb.sql(script);
        MensagensCapturadas msgs;
        TFrmNumContabil j(amb.dm());
        j.ComboMes->setCurrentIndex(2);
        j.ComboEntidade->setCurrentIndex(1);
        QList<int> valores;
        QList<int> maximos;
        // The maximum is recorded at each change, so a total set late or changed midway would show
        // up in maximos.
        connect(j.Progresso, &QProgressBar::valueChanged, this, [&](int v) {
            valores << v;
            maximos << j.Progresso->maximum();
        });
        QSignalSpy terminou(&j, &TFrmNumContabil::numeracaoTerminada);
        j.BtnOk->click();
        QVERIFY(terminou.wait(60000));
        QCOMPARE(msgs.textos().last(), NumeracaoContabil::mensagemSucesso());
        // 120 entries, one step of the bar per stretch of days, each past the one before.
        QVERIFY2(valores.size() > 10, qPrintable(QString::number(valores.size())));
        QVERIFY(valores.first() > 0);
        for (qsizetype i = 1; i < valores.size(); ++i)
            QVERIFY(valores[i] > valores[i - 1]);
        QCOMPARE(valores.last(), 120);
        QCOMPARE(maximos, QList<int>(maximos.size(), 120));
        QCOMPARE(numeros(amb).size(), 120);
    }

    void janelaRestauraAposFalha()
    {
        AmbienteTeste amb;
        preparar(amb);
        // Firebird DDL adds a trigger that raises e_teste on any update of condia_tce, so the
        // numbering fails at its first write.
        amb.sql(QStringLiteral("create exception e_teste 'falha de teste';"
                               "set term ^ ; create trigger t_falha for condia_tce before update as begin "
                               "exception e_teste; end ^ set term ; ^"));
        MensagensCapturadas msgs;
        TFrmNumContabil j(amb.dm());
        j.ComboMes->setCurrentIndex(2);
        j.ComboEntidade->setCurrentIndex(1);
        QSignalSpy terminou(&j, &TFrmNumContabil::numeracaoTerminada);
        j.BtnOk->click();
        QVERIFY(terminou.wait(60000));
        // Only the database error is shown, with no success message after it.
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY(msgs.mostradas[0].texto.startsWith(QStringLiteral("Exceção encontrata no banco de dados. ")));
        // The failure must leave the controls enabled again and the dialog not accepted.
        QVERIFY(j.BtnOk->isEnabled());
        QVERIFY(j.ComboMes->isEnabled());
        QCOMPARE(j.result(), 0);
    }
};

QTEST_MAIN(TesteFrmNumContabil)
#include "tst_frm_num_contabil.moc"
