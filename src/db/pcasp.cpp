/*
 * Builds a client's chart-of-accounts profile from its state code and exercise. The constructor
 * reads the client's PCASP flag over the suite's connection and the state's ESTADOS_PCASP row from
 * the reference database, then fixes which state's revenue, expense and plan tables apply.
 * getEstadoUtilizaPcasp reads the starting exercise on its first call and keeps the answer.
 * TPCASPDataVARN routes both kinds of reading through a TDM, and NovoEmentario asks the profile
 * that the process-wide TDM holds.
 */
#include "pcasp.h"

#include "erros.h"
#include "tdm.h"

namespace {

// A missing row reads as an empty string, so none of the flags is then "S".
QString valorTexto(const ConjuntoDados& cds, const char* coluna)
{
    return cds.vazio() ? QString() : cds[0][coluna].texto();
}

} // namespace

TPCASP::TPCASP(const QString& estado, std::shared_ptr<IPCASPDataAccess> dataAccess, const QString& exercicio)
    : FEstado(estado.trimmed().toUpper())
    , FExercicio(exercicio)
    , FDataAccess(std::move(dataAccess))
{
    FCunsultaUtilizaPcasp = true;
    const auto cliente = FDataAccess->getDataVARN(QStringLiteral("select pcasp from cadcli"));
    FPCASPAtivo = !cliente->vazio() && cliente->primeira()[0].texto() == u"S";

    const auto linha = FDataAccess->getData(
        QStringLiteral("select utiliza_receita_padrao, utiliza_despesa_padrao, utiliza_plano_padrao "
                       "from estados_pcasp where uf = :uf"),
        {{QStringLiteral("uf"), FEstado}});
    const QString receita = valorTexto(*linha, "utiliza_receita_padrao");
    const QString despesa = valorTexto(*linha, "utiliza_despesa_padrao");
    const QString plano = valorTexto(*linha, "utiliza_plano_padrao");

    const int ano = exercicioNumero();
    // RR, PI or PB before 2014 take SP for revenue and expense whatever the row says; e.g. PI with
    // exercise 2013 gives SP for revenue, expense and plan.
    const bool antigoRRPIPB = (FEstado == u"RR" || FEstado == u"PI" || FEstado == u"PB") && ano < 2014;
    F_UF_RECEITA = antigoRRPIPB || receita == u"S" ? QStringLiteral("SP") : FEstado;
    F_UF_DESPESA = antigoRRPIPB || despesa == u"S" ? QStringLiteral("SP") : FEstado;
    // PE before 2014 takes only the SP plan, while its revenue and expense still follow the row.
    const bool antigoComPE = (antigoRRPIPB || FEstado == u"PE") && ano < 2014;
    if (antigoComPE || plano == u"S") {
        F_UF_PLANO = QStringLiteral("SP");
        FUtilizaPlanoPadrao = true;
    } else {
        F_UF_PLANO = FEstado;
        FUtilizaPlanoPadrao = false;
    }
}

int TPCASP::exercicioNumero() const
{
    bool ok = false;
    const int ano = FExercicio.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' não é um número inteiro válido").arg(FExercicio));
    return ano;
}

bool TPCASP::getEstadoUtilizaPcasp()
{
    if (!FCunsultaUtilizaPcasp)
        return FUtilizaPcasp;
    if (FExercicio == u"2014" && FEstado == u"PA" && FPCASPAtivo) {
        FUtilizaPcasp = true;
    } else {
        const auto linha =
            FDataAccess->getData(QStringLiteral("select exerc_inicial from estados_pcasp where uf = :uf"),
                                 {{QStringLiteral("uf"), FEstado}});
        const QString inicial = valorTexto(*linha, "exerc_inicial");
        // The values are compared as text: a starting exercise of "2015" against "2014" gives
        // false. With no row the empty string sorts first, so the answer is true.
        FUtilizaPcasp = QString::compare(inicial, FExercicio) <= 0;
    }
    FCunsultaUtilizaPcasp = false;
    return FUtilizaPcasp;
}

bool TPCASP::getNovoEmentarioReceita() const
{
    const int ano = exercicioNumero();
    if (ano < 2018)
        return false;
    // From 2018 on, TO in 2018 is the one case that returns false.
    return !(FEstado == u"TO" && ano == 2018);
}

std::unique_ptr<ConjuntoDados> TPCASPDataVARN::getData(const QString& sql, const QVariantMap& parametros)
{
    // The reference database is opened for each reading and let go right after it.
    QSqlDatabase db = m_dm.conectarPCASP();
    // The connection comes from conectarPCASP, which probes the file first and raises
    // ErroPcaspAusente when it is not there.
    auto cds = std::make_unique<ConjuntoDados>(QStringLiteral("CdsPCASP"));
    cds->abrir(db, sql, parametros);
    m_dm.desconectarPCASP();
    return cds;
}

std::unique_ptr<ConjuntoDados> TPCASPDataVARN::getDataVARN(const QString& sql)
{
    auto cds = std::make_unique<ConjuntoDados>(QStringLiteral("CdsAux"));
    // Reads on the suite's connection as it stands; unlike getData it neither opens nor closes it.
    cds->abrir(m_dm.Conexao, sql);
    return cds;
}

bool NovoEmentario()
{
    TDM* dm = TDM::instancia();
    // Fails when no TDM exists yet or when criarPerfil has not run.
    if (!dm || !dm->PCASP_OBJ)
        throw ErroTrelm(QStringLiteral("O perfil do plano de contas ainda não foi criado."));
    return dm->PCASP_OBJ->getNovoEmentarioReceita();
}
