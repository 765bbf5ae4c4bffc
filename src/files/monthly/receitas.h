#pragma once

#include <QString>

class TDMArqs;

// The month's budget revenue per court organ, unit and revenue item: what was collected (REC) and
// what was annulled (ARE), each broken down per bank account and per bank account and source.
void REC(TDMArqs& a, const QString& mes);
void ARE(TDMArqs& a, const QString& mes);
