#pragma once

#include <QString>
#include <QStringView>

// Free text and number routines used across the module. None of them keeps state.

QString Peganumero(QStringView x);
bool Empty(QStringView inString);
bool IsDigit(QStringView campo);
QString Replic(int qtd, QChar carac);
QString Right(const QString& inString, int numChars);
QString StrZero(QStringView texto, int casas);
QString UltimoDiaDoMes(QStringView mesAno);
QString RETORNA_MES(QStringView mes);
double arredonda(double valor, int decimal);
QString TIRAENTER(QStringView sTexto, QStringView sTrocaPor);
QString SemAcentos(QStringView str);
bool verifica_vingrupo(int x);
int QuantasLin(const QString& nomeDoArquivo);
QString GetBuildInfo(QStringView desc = {});
QString GetEnvVarValue(const QString& varName);
