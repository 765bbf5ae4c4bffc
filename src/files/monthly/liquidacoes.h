#pragma once

#include <QString>

class TDMArqs;

// The liquidations of the month, of commitments of the exercise and of earlier ones, with their
// source and supporting documents (LQD), and the annulments of liquidations (ALQ).
void LQD(TDMArqs& a, const QString& mes);
void ALQ(TDMArqs& a, const QString& mes);
