/*
 * Checks the pure functions that map fleet records to the court's codes. They cover a vehicle's
 * type and subtype from its asset account title and its description, its situation from its link,
 * a product's fuel type and subtype, and the displacement type from a flag. Each _data slot fills
 * a table that runs the slot of the same name once per row. The rows show that matching ignores
 * case and surrounding blanks, and that the title is tried before the description. They also show
 * that where one text fits two rules, the earlier rule wins, and that unmatched input falls back
 * to defaults: 03/01 for vehicles and 01 for situation.
 */
#include "frota.h"

#include <QTest>

class TesteFrota : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // titulo is the asset's account title and descricao is its type description; tipo and subtipo
    // are the expected codes.
    void tipoVeiculo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("subtipo");
        // The asset's account title comes first, whatever the type says.
        QTest::newRow("título: aeronaves") << "AERONAVES"
                                           << "Ônibus"
                                           << "01"
                                           << "01";
        // The title contains "Embarcações", so 02 wins even though "caminhão" alone would give
        // 03/04.
        QTest::newRow("título: embarcações") << "Embarcações e Lanchas"
                                             << "caminhão"
                                             << "02"
                                             << "01";
        // Leading and trailing blanks and lower case don't stop the title matching; alone, "Trator
        // de pneu" would give 04/02.
        QTest::newRow("título: veículos, em minúsculas") << "  veículos em geral "
                                                         << "Trator de pneu"
                                                         << "03"
                                                         << "01";
        // This title fits both the veículos rule and the tração mecânica rule; veículos is checked
        // first, so the result is 03 rather than 04.
        QTest::newRow("título: veículos antes de tração") << "VEÍCULOS DE TRAÇÃO MECÂNICA"
                                                          << ""
                                                          << "03"
                                                          << "01";
        // "Van" alone would give 03/06, but the tração mecânica title decides 04/01.
        QTest::newRow("título: tração mecânica") << "MÁQUINAS DE TRAÇÃO MECÂNICA"
                                                 << "Van"
                                                 << "04"
                                                 << "01";
        // Then the type's description, in the court's order.
        QTest::newRow("passeio") << "BENS MÓVEIS"
                                 << "Veículo de passeio"
                                 << "03"
                                 << "01";
        // "BENS MÓVEIS" in the row above matches no title rule, so there the description decided
        // 03/01; here, with an empty title, "UTILITÁRIO" gives subtype 02 whatever its case.
        QTest::newRow("utilitário") << ""
                                    << "UTILITÁRIO"
                                    << "03"
                                    << "02";
        // Camionete and utilitário share subtype 02.
        QTest::newRow("camionete") << ""
                                   << "camionete"
                                   << "03"
                                   << "02";
        // Upper-case accented letters still match, so "ÔNIBUS" is found as ônibus.
        QTest::newRow("ônibus em maiúsculas") << ""
                                              << "ÔNIBUS ESCOLAR"
                                              << "03"
                                              << "03";
        QTest::newRow("caminhão") << ""
                                  << "Caminhão basculante"
                                  << "03"
                                  << "04";
        QTest::newRow("motocicleta") << ""
                                     << "Motocicleta"
                                     << "03"
                                     << "05";
        QTest::newRow("van") << ""
                             << "van"
                             << "03"
                             << "06";
        // The two tractor rows differ only in "esteira" and "pneu" and get subtypes 01 and 02.
        QTest::newRow("trator de esteira") << ""
                                           << "Trator de esteira"
                                           << "04"
                                           << "01";
        QTest::newRow("trator de pneu") << ""
                                        << "Trator de pneu"
                                        << "04"
                                        << "02";
        QTest::newRow("motoniveladora") << ""
                                        << "Motoniveladora"
                                        << "04"
                                        << "03";
        QTest::newRow("pá-carregadeira") << ""
                                         << "Pá-carregadeira"
                                         << "04"
                                         << "04";
        // "Retro escavadeira" also contains "escavadeira", so the retro rule must be tried first;
        // otherwise this row would get 07.
        QTest::newRow("retro escavadeira antes de escavadeira") << ""
                                                                << "Retro escavadeira"
                                                                << "04"
                                                                << "05";
        QTest::newRow("mini-carregadeira") << ""
                                           << "Mini-carregadeira"
                                           << "04"
                                           << "06";
        QTest::newRow("escavadeira") << ""
                                     << "Escavadeira hidráulica"
                                     << "04"
                                     << "07";
        QTest::newRow("empilhadeira") << ""
                                      << "Empilhadeira"
                                      << "04"
                                      << "08";
        // A qualified name still falls under the compactor rule, giving 09.
        QTest::newRow("compactador de mão é compactador") << ""
                                                          << "Compactador de mão"
                                                          << "04"
                                                          << "09";
        QTest::newRow("corte de asfalto") << ""
                                          << "Máquina de corte de asfalto"
                                          << "04"
                                          << "10";
        // Type 99 covers the other powered equipment, from the generator here down to the outboard
        // motor.
        QTest::newRow("gerador") << ""
                                 << "Gerador"
                                 << "99"
                                 << "01";
        QTest::newRow("motobomba") << ""
                                   << "Motobomba"
                                   << "99"
                                   << "02";
        QTest::newRow("roçadeira") << ""
                                   << "Roçadeira costal"
                                   << "99"
                                   << "03";
        QTest::newRow("motossera") << ""
                                   << "Motossera"
                                   << "99"
                                   << "04";
        QTest::newRow("pulverizador") << ""
                                      << "Pulverizador"
                                      << "99"
                                      << "05";
        QTest::newRow("oficina") << ""
                                 << "Oficina móvel"
                                 << "99"
                                 << "07";
        QTest::newRow("motor de popa") << ""
                                       << "Motor de popa"
                                       << "99"
                                       << "08";
        // Neither "OUTROS BENS" nor "Bicicleta" fits a rule, so the default 03/01 applies.
        QTest::newRow("nenhuma regra") << "OUTROS BENS"
                                       << "Bicicleta"
                                       << "03"
                                       << "01";
        // Empty title and description also give the default.
        QTest::newRow("nada") << ""
                              << ""
                              << "03"
                              << "01";
    }
    void tipoVeiculo()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, descricao);
        QFETCH(QString, tipo);
        QFETCH(QString, subtipo);
        // tipoVeiculoTCE returns both codes together; each is compared as a text.
        const TipoVeiculoTCE t = tipoVeiculoTCE(titulo, descricao);
        QCOMPARE(t.tipo, tipo);
        QCOMPARE(t.subtipo, subtipo);
    }

    void situacao_data()
    {
        QTest::addColumn<QString>("vinculo");
        QTest::addColumn<QString>("situacao");
        QTest::newRow("próprio") << "PRÓPRIO"
                                 << "01";
        // Blanks around the link are ignored, so "  LOCADO " gives 02.
        QTest::newRow("locado, com brancos") << "  LOCADO "
                                             << "02";
        QTest::newRow("cedido, em minúsculas") << "cedido"
                                               << "03";
        // Only próprio, locado and cedido have rules; any other link, including an empty one,
        // gives 01.
        QTest::newRow("outros vínculos") << "OUTROS VINCULOS"
                                         << "01";
        QTest::newRow("desconhecido") << "COMODATO"
                                      << "01";
        QTest::newRow("vazio") << ""
                               << "01";
    }
    void situacao()
    {
        QFETCH(QString, vinculo);
        QFETCH(QString, situacao);
        QCOMPARE(situacaoVeiculoTCE(vinculo), situacao);
    }

    void combustivel_data()
    {
        // tipopro is the product kind (C fuel, L lubricant, anything else neither); tipocomb is
        // the fuel code.
        QTest::addColumn<QString>("tipopro");
        QTest::addColumn<QString>("tipocomb");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("subtipo");
        // A fuel's code decides before its description.
        QTest::newRow("etanol pelo código") << "C"
                                            << "A"
                                            << "GASOLINA ADITIVADA"
                                            << "01"
                                            << "01";
        QTest::newRow("gasolina") << "C"
                                  << "G"
                                  << "Gasolina comum"
                                  << "01"
                                  << "02";
        // With no fuel code, the description decides: any text with "gás" gives 03, whether
        // natural or liquefied.
        QTest::newRow("gás natural") << "C"
                                     << ""
                                     << "GÁS NATURAL VEICULAR"
                                     << "01"
                                     << "03";
        QTest::newRow("gás") << "C"
                             << ""
                             << "Gás liquefeito"
                             << "01"
                             << "03";
        QTest::newRow("diesel") << "C"
                                << "D"
                                << "Óleo diesel S10"
                                << "01"
                                << "04";
        QTest::newRow("querosene") << "C"
                                   << ""
                                   << "QUEROSENE DE AVIAÇÃO"
                                   << "01"
                                   << "05";
        // An unknown code and description leave the subtype empty, but the type still comes from
        // tipopro alone.
        QTest::newRow("combustível sem regra") << "C"
                                               << "X"
                                               << "ADITIVO"
                                               << "01"
                                               << "";
        QTest::newRow("óleo lubrificante") << "L"
                                           << ""
                                           << "ÓLEO LUBRIFICANTE 15W40"
                                           << "02"
                                           << "01";
        // "Óleo" without "lubrificante" is enough for lubricant subtype 01, as "lubrificante"
        // alone is in the next row.
        QTest::newRow("óleo sem lubrificante") << "L"
                                               << ""
                                               << "Óleo de motor"
                                               << "02"
                                               << "01";
        QTest::newRow("lubrificante") << "L"
                                      << ""
                                      << "LUBRIFICANTE SINTÉTICO"
                                      << "02"
                                      << "01";
        // Grease is lubricant subtype 02.
        QTest::newRow("graxa") << "L"
                               << ""
                               << "Graxa automotiva"
                               << "02"
                               << "02";
        // A lubricant that matches no description rule gets an empty subtype.
        QTest::newRow("lubrificante sem regra") << "L"
                                                << ""
                                                << "FLUIDO DE FREIO"
                                                << "02"
                                                << "";
        // A lubricant's code is no fuel's: 'D' tells nothing of it.
        QTest::newRow("código de combustível num lubrificante") << "L"
                                                                << "D"
                                                                << "ADITIVO"
                                                                << "02"
                                                                << "";
        // A product that is neither fuel nor lubricant gets empty type and subtype, even with fuel
        // code G.
        QTest::newRow("outro produto") << "M"
                                       << "G"
                                       << "PAPEL A4"
                                       << ""
                                       << "";
    }
    void combustivel()
    {
        QFETCH(QString, tipopro);
        QFETCH(QString, tipocomb);
        QFETCH(QString, descricao);
        QFETCH(QString, tipo);
        QFETCH(QString, subtipo);
        // The type depends on tipopro only; the subtype needs all three inputs.
        QCOMPARE(tipoCombustivelTCE(tipopro), tipo);
        QCOMPARE(subTipoCombustivelTCE(tipopro, tipocomb, descricao), subtipo);
    }

    void deslocamento()
    {
        // "S" gives 02; "N" and a null text both give 01.
        QCOMPARE(tipoDeslocamentoTCE(QStringLiteral("S")), QStringLiteral("02"));
        QCOMPARE(tipoDeslocamentoTCE(QStringLiteral("N")), QStringLiteral("01"));
        QCOMPARE(tipoDeslocamentoTCE(QString()), QStringLiteral("01"));
    }
};

// Provides main without a GUI application and runs every private slot, including each data row.
QTEST_GUILESS_MAIN(TesteFrota)
#include "tst_frota.moc"
